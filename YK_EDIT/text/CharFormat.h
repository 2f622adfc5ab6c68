#pragma once

#include "framework/CommonDialogs.h"

#include <richedit.h>

// Between the rich edit control's description of a font and the system's.

/// The font of a format, for a device context with so many units to the inch.
LOGFONT FontOfFormat(const CHARFORMAT& format, int unitsPerInch);

/// What the user chose in a font dialog that started from the format `offered`.
CHARFORMAT FormatOfChoice(const FontChoice& choice, const CHARFORMAT& offered);
