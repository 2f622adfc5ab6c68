#pragma once

#include "obj/Registry.h"
#include "resources/ConfigIds.h"

/// The colours that the user can change, in the order of the Colour page's list.
enum class ColorItem {
    Text,
    CursorText,
    MarkedText,
    MarkedCursorText,
    Background,
    CursorBar,
    CommandText,
    CommandBackground,
};

struct ColorItemInfo {
    UINT nameId;
    COLORREF ColorSettings::*setting;
};

/// In the order of ColorItem.
constexpr ColorItemInfo kColorItems[] = {
    {IDS_COLOR_TEXT, &ColorSettings::normalText},
    {IDS_COLOR_CURSOR_TEXT, &ColorSettings::invertedText},
    {IDS_COLOR_MARKED_TEXT, &ColorSettings::markedText},
    {IDS_COLOR_MARKED_CURSOR_TEXT, &ColorSettings::invertedMarkedText},
    {IDS_COLOR_BACKGROUND, &ColorSettings::normalBackground},
    {IDS_COLOR_CURSOR_BAR, &ColorSettings::invertedBackground},
    {IDS_COLOR_COMMAND_TEXT, &ColorSettings::commandLineText},
    {IDS_COLOR_COMMAND_BACKGROUND, &ColorSettings::commandLineBackground},
};

constexpr const ColorItemInfo& InfoOf(ColorItem item)
{
    return kColorItems[static_cast<size_t>(item)];
}
