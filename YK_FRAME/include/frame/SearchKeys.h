#pragma once

#include "obj/Registry.h"

// What the command line and the panes share to turn keys into the search for a name.

/// Whether these are the keys with which the settings have names searched.
inline bool NamesAreSearched(AltKeyPurpose keys)
{
    return AfxGetRegistry()->mode.altKeyPurpose == keys;
}

/// The character printed on a key; 0, with which no search starts, for a key that has none.
inline UINT CharacterOfKey(UINT key)
{
    // The high word only tells a dead key.
    const UINT character = LOWORD(MapVirtualKey(key, MAPVK_VK_TO_CHAR));
    return character >= ' ' ? character : 0;
}
