/*
 * Converts between the CHARFORMAT of a rich edit control and the LOGFONT that fonts and the font
 * dialog use. The mask says which properties of a CHARFORMAT count, so both directions handle a
 * property only where it is marked as present.
 */
#include "text/CharFormat.h"

#include "framework/Printer.h"

namespace {

constexpr DWORD kStyles = CFM_BOLD | CFM_ITALIC;
constexpr DWORD kEffects = CFM_COLOR | CFM_UNDERLINE | CFM_STRIKEOUT;
constexpr int kTwipsPerTenthOfPoint = 2;

bool Has(const CHARFORMAT& format, DWORD properties)
{
    // All the bits asked for must be set: a format that has bold but not italic in its mask fails
    // the test for kStyles.
    return (format.dwMask & properties) == properties;
}

} // namespace

LOGFONT FontOfFormat(const CHARFORMAT& format, int unitsPerInch)
{
    LOGFONT font{.lfCharSet = Has(format, CFM_CHARSET) ? format.bCharSet : BYTE{DEFAULT_CHARSET}};
    // A height of 200 twips, or 10 points, gives -13 at 96 units to the inch and -200 at 1440. The
    // minus sign asks for the height of the characters without their internal leading.
    if (Has(format, CFM_SIZE))
        font.lfHeight = -MulDiv(format.yHeight, unitsPerInch, kTwipsPerInch);
    if (Has(format, kStyles)) {
        font.lfWeight = format.dwEffects & CFE_BOLD ? FW_BOLD : FW_NORMAL;
        font.lfItalic = (format.dwEffects & CFE_ITALIC) != 0;
    }
    if (Has(format, kEffects)) {
        font.lfUnderline = (format.dwEffects & CFE_UNDERLINE) != 0;
        font.lfStrikeOut = (format.dwEffects & CFE_STRIKEOUT) != 0;
    }
    if (Has(format, CFM_FACE)) {
        font.lfPitchAndFamily = format.bPitchAndFamily;
        lstrcpyn(font.lfFaceName, format.szFaceName, LF_FACESIZE);
    }
    return font;
}

CHARFORMAT FormatOfChoice(const FontChoice& choice, const CHARFORMAT& offered)
{
    const LOGFONT& font = choice.font;
    CHARFORMAT format{.cbSize = sizeof format};
    // What the dialog reports as not selected stays out of the mask, so that applying the format
    // leaves that property alone.
    if (!(choice.flags & CF_NOSTYLESEL)) {
        format.dwMask |= kStyles;
        format.dwEffects |= (font.lfWeight >= FW_BOLD ? CFE_BOLD : 0) | (font.lfItalic ? CFE_ITALIC : 0);
    }
    if (!(choice.flags & CF_NOSIZESEL)) {
        format.dwMask |= CFM_SIZE;
        // A choice of 10.5 points arrives as 105 and becomes 210 twips.
        format.yHeight = choice.tenthsOfPoint * kTwipsPerTenthOfPoint;
    }
    if (!(choice.flags & CF_NOFACESEL)) {
        format.dwMask |= CFM_FACE;
        format.bPitchAndFamily = font.lfPitchAndFamily;
        lstrcpyn(format.szFaceName, font.lfFaceName, LF_FACESIZE);
    }
    // Effects and character set are returned only if the offered format had them. CFE_AUTOCOLOR
    // stays clear, so the chosen colour replaces an automatic one.
    if (Has(offered, kEffects)) {
        format.dwMask |= kEffects;
        format.dwEffects |= (font.lfUnderline ? CFE_UNDERLINE : 0) | (font.lfStrikeOut ? CFE_STRIKEOUT : 0);
        format.crTextColor = choice.color;
    }
    if (Has(offered, CFM_CHARSET)) {
        format.dwMask |= CFM_CHARSET;
        format.bCharSet = font.lfCharSet;
    }
    return format;
}
