/*
 * Tests a file name against a list of masks separated by commas, semicolons or blanks.
 * WildcardMatch puts both sides in upper case, tries the list as one literal name, and then hands
 * its masks one by one to MatchesMask until one fits.
 */
#include "util/FileName.h"

#include "framework/AnsiText.h"

namespace {

constexpr std::string_view kEverything = "*.*";

/// Whether the part of a mask that is left when the text has ended asks for nothing more.
bool MatchesNothing(std::string_view rest, bool inExtension)
{
    // The text has ended here: A.T still matches A.T*, but a leftover question mark fails.
    if (inExtension)
        return rest.empty() || rest.front() == '*';
    return rest.empty() || rest == "*" || rest == "*." || rest == kEverything || rest == "." || rest == ".*";
}

bool MatchesMask(std::string_view text, std::string_view mask)
{
    if (mask == kEverything)
        return true;

    bool inExtension = false;
    while (!text.empty() && !mask.empty()) {
        const std::string_view character = text.substr(0, CharacterSize(text));
        if (mask.starts_with(character)) {
            inExtension = inExtension || character == ".";
            text.remove_prefix(character.size());
            mask.remove_prefix(character.size());
        } else if (mask.front() == '?') {
            // Before a dot a question mark stands for nothing, so AB?.TXT matches AB.TXT.
            if (character != ".")
                text.remove_prefix(character.size());
            mask.remove_prefix(1);
        } else if (mask.front() != '*') {
            return false;
        } else if (inExtension) {
            return true;
        } else {
            // What the mask has between the star and its last dot is not compared: A*B.TXT accepts
            // ACC.TXT.
            text = FromLastDot(text);
            mask = FromLastDot(mask);
        }
    }
    return text.empty() && MatchesNothing(mask, inExtension);
}

} // namespace

bool CFileName::WildcardMatch(const char* masks) const
{
    if (!m_valid)
        return false;

    const CString list = ToUpper(masks);
    const CString text = ToUpper(m_text);

    // A name that holds blanks, commas or semicolons matches itself, although these separate masks.
    const std::string_view whole = TrimBlanks(list);
    if ((whole == "*" ? kEverything : whole) == TrimBlanks(text.View().substr(FindName() - m_text)))
        return true;
    // Comes after the literal comparison, so an empty text matches a blank list and no other.
    if (text.IsEmpty())
        return false;

    std::string_view rest = list == "*" ? kEverything : list.View();
    while (!rest.empty()) {
        const std::string_view mask = rest.substr(0, rest.find_first_of(",; "));
        if (MatchesMask(text, mask))
            return true;
        // The last mask has no separator behind it, hence the minimum. Two separators in a row
        // yield an empty mask, which matches no text that gets here.
        rest.remove_prefix(std::min(mask.size() + 1, rest.size()));
    }
    return false;
}
