/*
 * Compares panel items by group, then by the chosen key, then by name, and converts between sort
 * keys and menu command ids. Unsorted skips these steps and goes by index alone.
 */
#include "listing/SortOrder.h"

#include "frame/PaneInfo.h"
#include "framework/AnsiText.h"
#include "framework/Time.h"

#include <cstring>

namespace {

template <class T>
int Compare(T a, T b)
{
    // A subtraction could overflow or wrap; this yields -1, 0 or 1, so 3 against 5 gives 0 - 1 =
    // -1.
    return (a > b) - (a < b);
}

std::string_view ExtensionOf(const CUnknownObject& object)
{
    return FromLastDot(object.GetName());
}

int CompareByKey(CUnknownObject& a, CUnknownObject& b, SortKey key)
{
    switch (key) {
    case SortKey::Extension:
        return CompareNoCase(ExtensionOf(a), ExtensionOf(b));
    case SortKey::Time:
        return Compare(WriteSecond(a), WriteSecond(b));
    case SortKey::Size:
        return Compare(a.GetSize(), b.GetSize());
    // Name lands here: a tie on the key sends ComparePanelItems on to the names.
    default:
        return 0;
    }
}

enum class Group { Parent, Directories, Files };

Group GroupOf(const CUnknownObject& object)
{
    return object.IsFile() ? Group::Files : object.IsParentEntry() ? Group::Parent : Group::Directories;
}

} // namespace

UINT SortIdOf(SortKey key, int column)
{
    // Each column's commands must have consecutive ids in the order of SortKey, so that Size is
    // the first id plus 3.
    return (column == kLeftColumn ? ID_LEFT_SORT_NAME : ID_RIGHT_SORT_NAME) + static_cast<UINT>(key);
}

SortKey SortKeyOf(UINT sortId)
{
    for (const int column : {kLeftColumn, kRightColumn}) {
        const UINT first = SortIdOf(SortKey::Name, column);
        if (sortId >= first && sortId <= SortIdOf(SortKey::Unsorted, column))
            return static_cast<SortKey>(sortId - first);
    }
    return SortKey::Name;
}

int ComparePanelItems(const PanelItem& a, const PanelItem& b, SortOrder order)
{
    if (order.key == SortKey::Unsorted)
        return Compare(a.index, b.index);

    CUnknownObject& first = *a.node->Object();
    CUnknownObject& second = *b.node->Object();
    if (const int byGroup = Compare(GroupOf(first), GroupOf(second)))
        return byGroup;
    const int byKey = CompareByKey(first, second, order.key);
    const int result = byKey ? byKey : CompareNoCase(first.GetName(), second.GetName());
    // Descending also reverses names that tie on the key.
    return order.ascending ? result : -result;
}

int64_t WriteSecond(CUnknownObject& object)
{
    return CTime(object.GetModifiedTime()).GetTime();
}
