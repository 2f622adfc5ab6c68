/*
 * Keeps the content of a list pane as nodes, rows and marks. SetNodes takes the nodes and empties
 * the rest, and Arrange must follow before there are rows to find, mark or count. Row numbers
 * change with a new arrangement, while a mark hangs on its node and survives a new sort as long as
 * the node is shown. Operations take their nodes from the marks, or from the cursor's row when
 * nothing is marked.
 */
#include "listing/PanelListing.h"

#include "obj/Registry.h"
#include "util/FileName.h"

#include <algorithm>

void CPanelListing::SetNodes(CPanelList nodes)
{
    // The marks and rows hold plain pointers to nodes of the old list, so they must not outlast
    // it.
    m_marks.clear();
    m_rows.clear();
    m_counts = {};
    m_nodes = std::move(nodes);
}

void CPanelListing::Arrange(SortOrder order, const CFilter* filter)
{
    m_nodes.Sort([order](const PanelItem& a, const PanelItem& b) { return ComparePanelItems(a, b, order); });
    m_rows.clear();
    m_counts = {};
    for (const PanelItem& item : m_nodes) {
        if (IsShown(*item.node->Object(), filter)) {
            m_rows.push_back(item.node.Get());
            m_counts.Add(*item.node->Object());
        } else {
            // The node stays in m_nodes and can return under another filter, but without its mark,
            // so no operation reaches a marked item that the user cannot see.
            m_marks.erase(item.node.Get());
        }
    }
}

bool CPanelListing::IsShown(CUnknownObject& object, const CFilter* filter) const
{
    // A filter that leaves out the directories must not take the way out with them.
    if (object.IsParentEntry())
        return true;
    // A list that is not of one directory can name objects that are gone by now; these get no row.
    if (m_nodes.GetType() != PanelType::Directory && !object.Exists())
        return false;
    if (!AfxGetRegistry()->panel.showHiddenFiles && (object.GetAttribute() & FILE_ATTRIBUTE_HIDDEN))
        return false;
    return !filter || filter->Apply(object, false);
}

int CPanelListing::FindItem(const CString& text, ItemMatch match, int start) const
{
    for (int step = 0; step < GetCount(); ++step) {
        // With 5 rows and a start of 3 the order is 3, 4, 0, 1, 2. A negative start such as kNoRow
        // begins at 0, and without rows the loop is not entered, so nothing is divided by zero.
        const int row = (std::max(start, 0) + step) % GetCount();
        const char* name = m_rows[row]->GetName();
        if (match == ItemMatch::Whole ? EqualsNoCase(name, text) : StartsWithNoCase(name, text))
            return row;
    }
    return kNoRow;
}

void CPanelListing::SetMarked(int row, MarkMode mode)
{
    CYkPathNode* node = GetNode(row);
    if (!node)
        return;
    // try_emplace leaves an existing mark alone, so marking a row again keeps its place in the
    // order. Unmarking and marking it anew puts it last. The numbers may have gaps, since they
    // serve for sorting alone.
    if (mode == MarkMode::Mark || (mode == MarkMode::Toggle && !IsMarked(row)))
        m_marks.try_emplace(node, CSelectedItem{node, m_nextMark++});
    else
        m_marks.erase(node);
}

void CPanelListing::SetMarkedExceptParent(int row, MarkMode mode)
{
    const CYkPathNode* node = GetNode(row);
    if (node && !node->Object()->IsParentEntry())
        SetMarked(row, mode);
}

void CPanelListing::SelectByWildcard(const char* masks, MarkMode mode)
{
    const bool directoriesToo = AfxGetRegistry()->panel.selectDirectories;
    for (int row = 0; row < GetCount(); ++row) {
        const CUnknownObject& object = *m_rows[row]->Object();
        // A marked directory takes part whatever the setting, so that it can be unmarked. With the
        // setting off, inverting therefore unmarks marked directories but marks no others.
        const bool takesPart = object.IsFile() || directoriesToo || IsMarked(row);
        if (takesPart && (!masks || CFileName(object.GetName()).WildcardMatch(masks)))
            SetMarkedExceptParent(row, mode);
    }
}

std::vector<int> CPanelListing::GetFileRowsByName() const
{
    std::vector<int> rows;
    for (int row = 0; row < GetCount(); ++row) {
        if (m_rows[row]->Object()->IsFile())
            rows.push_back(row);
    }
    // CompareDirectories walks two of these lists side by side, so they must be sorted by the same
    // CompareNoCase it uses, whatever order the panel shows.
    std::ranges::stable_sort(
        rows, [this](int a, int b) { return CompareNoCase(m_rows[a]->GetName(), m_rows[b]->GetName()) < 0; });
    return rows;
}

size_t CPanelListing::CompareDirectories(const CPanelListing& other)
{
    ClearMarks();
    const std::vector<int> otherRows = other.GetFileRowsByName();
    auto next = otherRows.begin();
    for (const int row : GetFileRowsByName()) {
        CUnknownObject& file = *m_rows[row]->Object();
        const auto order = [&] { return CompareNoCase(other.m_rows[*next]->GetName(), file.GetName()); };
        // Both lists ascend, so next never has to go back. With a and c here and b and c there, a
        // stops at b and has no twin; for c, b is skipped and c is the twin.
        while (next != otherRows.end() && order() < 0)
            ++next;
        // A twin is used up once found, so a second file of the same name here needs a second one
        // there.
        CUnknownObject* twin = next != otherRows.end() && order() == 0 ? other.m_rows[*next++]->Object() : nullptr;
        if (!twin || WriteSecond(file) > WriteSecond(*twin))
            SetMarked(row, MarkMode::Mark);
    }
    // The marks were cleared at the start, so their number is that of the files marked here.
    return m_marks.size();
}

COperationArray CPanelListing::GetSelectedList() const
{
    std::vector<CSelectedItem> marks;
    marks.reserve(m_marks.size());
    for (const auto& [node, mark] : m_marks)
        marks.push_back(mark);
    // The map yields its entries in no useful order; the numbers given by SetMarked restore the
    // order of marking.
    std::ranges::sort(marks, {}, &CSelectedItem::order);
    COperationArray nodes;
    for (const CSelectedItem& mark : marks)
        nodes.Add(mark.node);
    return nodes;
}

COperationArray CPanelListing::GetOperands(int cursor) const
{
    COperationArray nodes = GetSelectedList();
    CYkPathNode* current = GetNode(cursor);
    if (nodes.IsEmpty() && current && !current->Object()->IsParentEntry())
        nodes.Add(current);
    return nodes;
}

SelectionCounts CPanelListing::CountSelectedItems(CountDepth depth, int cursor, const CFilter* filter) const
{
    SelectionCounts counts;
    uint64_t bytes = 0;
    for (const auto& [node, mark] : m_marks) {
        CUnknownObject& object = *node->Object();
        ++(object.IsFile() ? counts.marked.files : counts.marked.directories);
        bytes += object.GetSize();
    }
    // This depth fills in the numbers of files and directories and leaves marked.bytes at its
    // initial value.
    if (depth == CountDepth::Marks)
        return counts;

    const CYkPathNode* current = GetNode(cursor);
    // Without marks the sum is 0 and the size of the item under the cursor takes its place.
    counts.marked.bytes = HasMarks() || !current ? bytes : current->Object()->GetSize();
    if (depth == CountDepth::Sizes)
        return counts;

    for (const NodeHold& node : GetOperands(cursor)) {
        // The same contents are passed for node after node, so they add up. After a cancelled
        // count the rest is skipped, and the flag tells the caller not to take the figures as
        // complete.
        counts.cancelled = node->GetChildrenSize(counts.contents, true, filter) == CountResult::Cancelled;
        if (counts.cancelled)
            break;
    }
    // With no filter everything passes, so the filtered figures are the full ones.
    if (!filter)
        counts.contents.filtered = counts.contents.all;
    return counts;
}
