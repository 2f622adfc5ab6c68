#pragma once

#include "PanelApi.h"
#include "obj/PanelList.h"

/// In the order of the sort commands of the Left and Right menus.
enum class SortKey { Name, Extension, Time, Size, Unsorted };

struct SortOrder {
    SortKey key = SortKey::Name;
    bool ascending = true;

    bool operator==(const SortOrder&) const = default;
};

/// The command of a column's menu for a key, which is also how the profile stores the key.
YK_PANEL_API UINT SortIdOf(SortKey key, int column);
/// The key of either column's command; the name for any other number.
YK_PANEL_API SortKey SortKeyOf(UINT sortId);

/// Below zero when `a` goes first. Every key but Unsorted keeps ".." and then the directories on top, in both
/// directions.
YK_PANEL_API int ComparePanelItems(const PanelItem& a, const PanelItem& b, SortOrder order);

/// The last-write time in whole seconds, which is all that sorting and comparing go by.
int64_t WriteSecond(CUnknownObject& object);
