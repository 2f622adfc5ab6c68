/*
 * Lists the filters of the registry in a fixed order and maps between list positions and filter
 * slots. Fill must run before a choice can be made, and Edit runs it again after the dialog.
 */
#include "filter/FilterCombo.h"

#include "filter/FilterDlg.h"
#include "obj/Registry.h"
#include "resources/OperationIds.h"

#include <algorithm>

namespace {

constexpr int kNoFilterItem = 0;
constexpr int kUnnamedFilterItem = 1;

} // namespace

void CFilterCombo::Fill() const
{
    // Without a selection GetCurSel gives -1, which becomes the item for no filter.
    const int selection = std::max(GetCurSel(), kNoFilterItem);
    ResetContent();
    AddString(LoadText(IDS_NO_FILTER));
    AddString(LoadText(IDS_UNNAMED_FILTER));
    for (int index = 0; index < CRegistry::kNamedFilterCount; ++index) {
        const CString& name = AfxGetRegistry()->filters[CRegistry::kFirstNamedFilter + index].GetName();
        AddString(name.IsEmpty() ? FormatText(IDS_NUMBERED_FILTER, index + 1) : name);
    }
    SetCurSel(selection);
}

const CFilter* CFilterCombo::GetChosenFilter() const
{
    const int item = GetCurSel();
    if (item < kUnnamedFilterItem)
        return nullptr;
    // Item 1 is the unnamed slot and item 2 the one after it, so the named slots must follow
    // directly.
    return &AfxGetRegistry()->filters[CRegistry::kUnnamedFilter + item - kUnnamedFilterItem];
}

bool CFilterCombo::Edit(const CFilter* unnamed) const
{
    // With no filter chosen the dialog opens on the unnamed one; item 3 gives index 2.
    const int index = std::max(GetCurSel(), kUnnamedFilterItem) - kUnnamedFilterItem;
    CFilterDlg dialog(GetTopLevel(), CFilterDlg::Mode::Filters, index, unnamed);
    const bool confirmed = dialog.DoModal() == IDOK;
    Fill(); // names can change even on Cancel
    if (confirmed)
        SetCurSel(dialog.GetIndex() + kUnnamedFilterItem);
    return confirmed;
}
