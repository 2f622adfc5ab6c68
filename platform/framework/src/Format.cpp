/*
 * Formats text from a pattern and a list of typed arguments. Formatter reads each %-conversion and
 * hands it with its argument to PrintArgument, where the argument's own kind and size choose the C
 * type; the length prefix in the pattern is read over. FormatNumberedList shares that printing for
 * %1 to %9, and FormatWideText uses the formatter to place marks that it then replaces with wide
 * text.
 */
#include "framework/String.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

namespace {

using Kind = FormatArgument::Kind;

// Bounds width and precision alike, so that a pattern or a "*" argument cannot ask for a huge
// buffer.
constexpr int kMaxWidth = 4096;
// The C library treats a negative precision passed through "*" as none at all.
constexpr int kNoPrecision = -1;
constexpr std::string_view kConversionLetters = "diuoxXcs";

/// One %-conversion of a pattern.
struct Conversion {
    std::string flags;
    int width = 0;
    int precision = kNoPrecision;
    char letter = 's';

    bool IsOneOf(std::string_view letters) const { return letters.find(letter) != letters.npos; }
};

/// Prints through the C library, with a type that is known to match the value.
template <class Value>
std::string Print(const Conversion& conversion, const std::string& type, Value value)
{
    // Width and precision travel as arguments: "%-5d" is printed with "%-*.*lld", 5, -1 and the
    // value.
    const std::string pattern = '%' + conversion.flags + "*.*" + type;
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, pattern.c_str(), conversion.width, conversion.precision, value);
    };
    // The first call measures, the second writes. An error, reported as a negative length, becomes
    // empty text.
    std::string text(std::max(print(nullptr, 0), 0), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

std::string PrintText(const Conversion& conversion, std::string_view whole)
{
    std::string text(conversion.precision < 0 ? whole : whole.substr(0, conversion.precision));
    // Taking the larger of the two first keeps the difference from wrapping when the text is wider
    // than the field.
    const std::size_t padding = std::max<std::size_t>(std::abs(conversion.width), text.size()) - text.size();
    const bool alignLeft = conversion.width < 0 || conversion.flags.find('-') != std::string::npos;
    return text.insert(alignLeft ? text.size() : 0, padding, ' ');
}

std::string PrintInteger(const Conversion& conversion, const FormatArgument& argument)
{
    const bool isSigned = argument.kind == Kind::Signed;
    const auto signedValue = static_cast<long long>(argument.integer);
    if (conversion.letter == 'c' || (conversion.letter == 's' && argument.kind == Kind::Character))
        return PrintText(conversion, std::string(1, static_cast<char>(argument.integer)));
    if (conversion.IsOneOf("uoxX")) {
        // Drops bits above the argument's own size, which must be 1 to 8. At size 4 the shift is
        // 32 and the mask 0xFFFFFFFF, so -1 under %x prints ffffffff, not sixteen digits.
        const std::uint64_t ownBits = UINT64_MAX >> (sizeof(std::uint64_t) - argument.size) * CHAR_BIT;
        return Print(conversion, {'l', 'l', conversion.letter}, argument.integer & ownBits);
    }
    // For the other letters the argument decides the sign: an unsigned 4294967295 under %d keeps
    // its value, and a number under %s prints in decimal.
    return isSigned ? Print(conversion, "lld", signedValue) : Print(conversion, "llu", argument.integer);
}

std::string PrintArgument(const Conversion& conversion, const FormatArgument& argument)
{
    if (argument.kind == Kind::Text)
        return PrintText(conversion, argument.text);
    return PrintInteger(conversion, argument);
}

/// Walks a pattern and its arguments side by side.
class Formatter {
public:
    Formatter(std::string_view pattern, FormatArguments arguments)
        : m_rest(pattern), m_next(arguments.begin()), m_end(arguments.end())
    {
    }

    std::string Run()
    {
        std::string result;
        while (!m_rest.empty()) {
            // Without a percent sign find gives npos, and Take then hands over all that is left.
            result += Take(m_rest.find('%'));
            if (Accept("%"))
                result += Accept("%") ? "%" : Convert();
        }
        return result;
    }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeAnyOf(std::string_view characters) { return Take(m_rest.find_first_not_of(characters)); }
    bool Accept(std::string_view text) { return m_rest.starts_with(text) && !Take(text.size()).empty(); }

    int TakeNumber()
    {
        int number = 0;
        if (Accept("*")) {
            // A "*" uses up an argument of its own, ahead of the value to print.
            number = m_next == m_end ? 0 : static_cast<int>(m_next++->integer);
        } else {
            const std::string_view digits = TakeAnyOf("0123456789");
            // No digits, or more than an int holds, leave the number at 0; "%.s" therefore prints
            // nothing.
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        }
        // Also keeps the most negative int, which has no positive counterpart, away from std::abs
        // in PrintText.
        return std::clamp(number, -kMaxWidth, kMaxWidth);
    }

    /// A percent sign that starts no conversion stands for itself.
    std::string Convert()
    {
        const std::string_view start = m_rest;
        Conversion conversion;
        conversion.flags = TakeAnyOf("-+ #0");
        conversion.width = TakeNumber();
        if (Accept("."))
            conversion.precision = TakeNumber();
        if (!Accept("I64"))
            TakeAnyOf("hlLzjt");
        // Also true at the end of the pattern. Going back to `start` makes what followed the sign
        // plain text again: "100%, " comes out unchanged.
        if (m_rest.find_first_of(kConversionLetters) != 0) {
            m_rest = start;
            return "%";
        }
        conversion.letter = Take(1).front();
        // A conversion with no argument left prints nothing.
        return m_next == m_end ? std::string() : PrintArgument(conversion, *m_next++);
    }

    std::string_view m_rest;
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

} // namespace

CString FormatTextList(std::string_view pattern, FormatArguments arguments)
{
    return Formatter(pattern, arguments).Run();
}

CString FormatNumberedList(std::string_view pattern, FormatArguments arguments)
{
    std::string result;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const char code = pattern[index] == '%' && index + 1 < pattern.size() ? pattern[index + 1] : '\0';
        if (code >= '1' && code <= '9') {
            // One digit is read, so "%12" is the first argument followed by "2". A number beyond
            // the list vanishes from the text.
            if (const std::size_t place = code - '1'; place < arguments.size())
                result += PrintArgument({}, arguments.begin()[place]);
            ++index;
        } else {
            result += pattern[index];
            // The first sign is copied above and the second skipped, so "%%" gives one; a lone
            // percent sign stays.
            if (code == '%')
                ++index;
        }
    }
    return result;
}

std::wstring FormatWideText(UINT patternId, std::initializer_list<std::wstring_view> arguments)
{
    // Control characters, which no text of ours holds, mark where the arguments go.
    constexpr wchar_t kFirstMark = 1;
    const FormatArguments marks{"\x01", "\x02", "\x03", "\x04"};
    std::wstring result;
    for (const wchar_t character : ToWide(FormatTextList(LoadText(patternId).View(), marks))) {
        // A null character wraps to a huge index and is copied like ordinary text. A mark whose
        // argument was not given is dropped.
        const auto index = static_cast<size_t>(character - kFirstMark);
        if (index >= marks.size())
            result.push_back(character);
        else if (index < arguments.size())
            result.append(arguments.begin()[index]);
    }
    return result;
}
