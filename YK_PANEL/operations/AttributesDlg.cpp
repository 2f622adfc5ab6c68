/*
 * Turns pairs of check boxes into two attribute masks, one to set and one to clear, and hands them
 * to ChangeAttributes. OnInitDialog fills the set boxes from the file when there is just one,
 * OnAttributeBox keeps both boxes of a pair from staying checked, and OnStart gathers the result
 * in m_change. With several objects, an attribute with neither box checked is left alone.
 */
#include "operations/AttributesDlg.h"

#include "framework/MessageMap.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"

namespace {

struct AttributeBoxes {
    DWORD attribute;
    UINT set;
    UINT clear;
};

constexpr AttributeBoxes kBoxes[] = {
    {FILE_ATTRIBUTE_ARCHIVE, IDC_SET_ARCHIVE, IDC_CLEAR_ARCHIVE},
    {FILE_ATTRIBUTE_HIDDEN, IDC_SET_HIDDEN, IDC_CLEAR_HIDDEN},
    {FILE_ATTRIBUTE_READONLY, IDC_SET_READ_ONLY, IDC_CLEAR_READ_ONLY},
    {FILE_ATTRIBUTE_SYSTEM, IDC_SET_SYSTEM, IDC_CLEAR_SYSTEM},
};

} // namespace

CAttributesDlg::CAttributesDlg(CYKView& view) : COperationDlg(IDD_ATTRIBUTES, view) {}

const MessageMap& CAttributesDlg::GetMessageMap() const
{
    // The Hidden boxes have no entry of their own, so their ids must lie in the range from
    // IDC_SET_READ_ONLY to IDC_CLEAR_SYSTEM.
    static const MessageMap map =
        MessageMapFor<CAttributesDlg>(COperationDlg::GetMessageMap())
            .Command(IDC_SET_ARCHIVE, &CAttributesDlg::OnAttributeBox)
            .Command(IDC_CLEAR_ARCHIVE, &CAttributesDlg::OnAttributeBox)
            .CommandRange(IDC_SET_READ_ONLY, IDC_CLEAR_SYSTEM, &CAttributesDlg::OnAttributeBox)
            .Command(IDC_START_ATTRIBUTES, &CAttributesDlg::OnStart);
    return map;
}

void CAttributesDlg::DoDataExchange(CDataExchange& exchange)
{
    COperationDlg::DoDataExchange(exchange);
    DDX_RegistryCheck(exchange, IDC_DIRECTORIES_TOO, m_change.changeDirectories);
    DDX_RegistryCheck(exchange, IDC_INCLUDE_DIRECTORIES, m_change.includeSubdirectories);
}

bool CAttributesDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (IsSingleFile()) {
        CUnknownObject& file = *Sources()[0]->Object();
        file.FillAttributes(true);
        for (const AttributeBoxes& boxes : kBoxes) {
            CheckDlgButton(boxes.set, file.GetAttribute() & boxes.attribute);
            GetDlgItem(boxes.clear).EnableWindow(false);
        }
        for (const UINT id : {IDC_INCLUDE_DIRECTORIES, IDC_DIRECTORIES_TOO, IDC_FILTER_COMBO, IDC_FILTER_BUTTON,
                              IDC_FILTER_LABEL, IDC_CLEAR_GROUP})
            GetDlgItem(id).EnableWindow(false);
    }
    return true;
}

void CAttributesDlg::OnAttributeBox(UINT id)
{
    for (const AttributeBoxes& boxes : kBoxes) {
        // Only a box that has just been checked clears its partner; unchecking one leaves both
        // empty.
        if ((id == boxes.set || id == boxes.clear) && IsDlgButtonChecked(id))
            CheckDlgButton(id == boxes.set ? boxes.clear : boxes.set, false);
    }
}

void CAttributesDlg::OnStart()
{
    UpdateData();
    for (const AttributeBoxes& boxes : kBoxes) {
        // For a single file an unchecked set box means clear: with only Hidden checked, the set
        // mask gets the hidden bit and the clear mask the other three.
        if (IsDlgButtonChecked(boxes.set))
            m_change.set |= boxes.attribute;
        else if (IsDlgButtonChecked(boxes.clear) || IsSingleFile())
            m_change.clear |= boxes.attribute;
    }
    RunToEnd(IDD_OBJECT_PROGRESS, [this](COperation& operation) { ChangeAttributes(operation, Sources(), m_change); });
}
