/*
 * Runs the Compare Files window modally, so the command returns once it closes.
 */
#include "compare/CompareFilesDlg.h"
#include "listing/PanelFrame.h"

void CYkFrame::OnCompareFiles()
{
    CCompareFilesDlg().DoModal();
}
