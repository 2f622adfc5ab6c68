/*
 * Splits a text into search patterns and matches file names against them from front to back.
 * ParsePatternList cuts off each pattern, checks it and stores it in upper case; matching compares
 * bytes as they are, so the name must be in upper case too. Patterns are cut and checked by whole
 * characters, lest the second byte of a double-byte character pass for a bracket.
 */
#include "search/FilePatterns.h"

#include "framework/AnsiText.h"

#include <algorithm>

namespace {

constexpr char kQuote = '"';
constexpr char kNegation = '~';

/// Removes one character, of one or two bytes, and answers its first byte.
char TakeCharacter(std::string_view& text)
{
    const char first = text.front();
    text.remove_prefix(CharacterSize(text));
    return first;
}

bool TakePrefix(std::string_view& text, char prefix)
{
    const bool present = text.starts_with(prefix);
    text.remove_prefix(present ? 1 : 0);
    return present;
}

int BracketStep(char character)
{
    return character == '[' ? 1 : character == ']' ? -1 : 0;
}

/// The length of the pattern at the start of `text`.
size_t PatternLength(std::string_view text, std::string_view separators)
{
    // The closing quote belongs to the pattern, and without one the whole text does: "A B" C gives
    // 5.
    if (text.starts_with(kQuote))
        return std::min(text.find(kQuote, 1), text.size() - 1) + 1;

    std::string_view rest = text;
    for (int depth = 0; !rest.empty() && rest.front() != ' '; depth += BracketStep(TakeCharacter(rest))) {
        // Separators inside brackets belong to the set: as a filter, [;,]X;Y yields [;,]X first. A
        // blank ends the pattern even there.
        if (depth == 0 && separators.find(rest.front()) != std::string_view::npos)
            break;
    }
    return text.size() - rest.size();
}

/// Removes the set at the start of `pattern` and answers whether it admits the character.
bool TakeSet(std::string_view& pattern, signed char character)
{
    TakePrefix(pattern, '[');
    const bool negated = TakePrefix(pattern, '^');
    std::string_view set = pattern.substr(0, pattern.find(']'));
    // The set is taken off before it is judged, so the caller goes on behind the "]" whatever the
    // answer.
    pattern.remove_prefix(set.size());
    TakePrefix(pattern, ']');

    constexpr size_t kRangeLength = std::string_view("A-Z").size();
    while (!set.empty()) {
        const std::string_view member = set.substr(0, set.size() >= kRangeLength && set[1] == '-' ? kRangeLength : 1);
        if (character >= member.front() && character <= member.back())
            return !negated;
        set.remove_prefix(member.size());
    }
    return negated;
}

/// Whether the part of a pattern that is left when the name has ended asks for nothing more.
bool AsksNothingMore(std::string_view rest, bool quoted, bool inExtension)
{
    if (rest.empty() || (quoted && rest.starts_with(kQuote)))
        return true;
    // Within the extension only a "*" may be left over: "README.*" admits "README", but "A.B.*"
    // does not admit "A.B".
    if (inExtension)
        return rest.starts_with('*');
    return rest == "*" || rest == "*." || rest == "." || rest.starts_with(kEveryName) || rest.starts_with(".*");
}

bool MatchUpperCaseName(std::string_view name, std::string_view pattern)
{
    if (pattern.empty() || name.empty())
        return pattern.empty();
    if (pattern == kEveryName)
        return true;

    const bool quoted = TakePrefix(pattern, kQuote);
    bool inExtension = false;
    while (!name.empty() && !pattern.empty()) {
        if (pattern.starts_with(name.substr(0, CharacterSize(name)))) {
            TakeCharacter(pattern);
            inExtension |= TakeCharacter(name) == '.';
        } else if (TakePrefix(pattern, '?')) {
            // Before a dot "?" stands for nothing, so "AB?.TXT" matches "AB.TXT".
            if (name.front() != '.')
                TakeCharacter(name);
        } else if (!quoted && pattern.front() == '[') {
            if (!TakeSet(pattern, name.front()))
                return false;
            inExtension |= TakeCharacter(name) == '.';
        } else if (pattern.front() != '*') {
            return false;
        } else if (inExtension) {
            return true;
        } else {
            // Both sides jump to their last dot, so pattern text between the "*" and that dot is
            // not compared.
            name = FromLastDot(name);
            pattern = FromLastDot(pattern);
        }
    }
    return name.empty() && AsksNothingMore(pattern, quoted, inExtension);
}

} // namespace

bool FilePatterns::MatchUpperCase(std::string_view name) const
{
    const auto matches = [&](const CString& pattern) { return MatchUpperCaseName(name, pattern); };
    // Without an include pattern nothing matches, even if there are exclusions.
    return std::ranges::any_of(include, matches) && std::ranges::none_of(exclude, matches);
}

bool ParsePatternList(std::string_view text, FilePatterns& patterns, PatternSource source)
{
    const std::string_view separators = source == PatternSource::Typed ? " " : " ;,";
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
        if (text.empty())
            return true;

        // TakePrefix must stand first, so that a "~" is removed in an exclusion filter too, where
        // it changes nothing.
        const bool excluded = TakePrefix(text, kNegation) || source == PatternSource::FilterExclude;
        const std::string_view pattern = text.substr(0, PatternLength(text, separators));
        text.remove_prefix(pattern.size());
        if (!IsValidPattern(pattern))
            return false;
        // A lone "~" leaves an empty pattern, which would match every name if it were stored.
        if (!pattern.empty())
            (excluded ? patterns.exclude : patterns.include).push_back(ToUpper(pattern));
    }
}

bool IsValidPattern(std::string_view pattern)
{
    if (TakePrefix(pattern, kQuote))
        return pattern.ends_with(kQuote);

    int depth = 0;
    // Stops at a "]" that nothing has opened, so "]A[" is invalid although its brackets even out.
    while (!pattern.empty() && depth >= 0)
        depth += BracketStep(TakeCharacter(pattern));
    return depth == 0;
}

bool MatchFilePattern(std::string_view name, std::string_view pattern)
{
    // Only the name is converted; the pattern must be in upper case already.
    return MatchUpperCaseName(ToUpper(name), pattern);
}
