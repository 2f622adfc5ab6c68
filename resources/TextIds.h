#pragma once

// The text view of the editor and of the Compare Files window.

#define IDS_TEXT_UNTITLED 103
#define IDS_TEXT_OUT_OF_SPACE 178
#define IDS_TEXT_CLOSE_BUTTON 31200
#define IDS_TEXT_TOO_LONG 31201
#define IDS_TEXT_HAS_ZERO_BYTES 31202
#define IDS_TEXT_ALTERED 31203
