/*
 * Converts text between code pages and UTF-16, and turns stored names into names that Windows
 * takes for a single file. MakeSafeName replaces or spells out characters, then shortens, then
 * mends the end; IsSafeName asks whether that would change anything. UniqueNames hands out names
 * that differ even when case is ignored: its methods share m_clashes and reach it through PathKey,
 * so a name is released with the directory text it was claimed with.
 */
#include "framework/EntryName.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr size_t kLongestName = 255;
constexpr unsigned kFirstNonAscii = 0x80;
constexpr char kSubstitute = '_';

bool IsForbidden(wchar_t character)
{
    switch (character) {
    case L'\\':
    case L'/':
    case L':':
    case L'*':
    case L'?':
    case L'"':
    case L'<':
    case L'>':
    case L'|':
        return true;
    default:
        return character < L' ';
    }
}

std::string SpellNonAscii(wchar_t character)
{
    // Goes one UTF-16 unit at a time, so the halves of a surrogate pair are spelled separately.
    // Where the ANSI code page lacks it, U+4E2D becomes #U4E2D.
    if (const auto encoded = EncodeText({&character, 1}, CP_ACP))
        return *encoded;
    char spelled[sizeof "#UFFFF"];
    std::snprintf(spelled, sizeof spelled, "#U%04X", static_cast<unsigned>(character));
    return spelled;
}

std::string PathKey(std::string_view directory, std::string_view name)
{
    // Nothing is put between the two, so the directory must bring its own separator: "a" with "bc"
    // and "ab" with "c" share a key.
    return FoldName(std::string(directory).append(name));
}

/// The longest start of an ANSI text that has at most `most` bytes and ends between two characters.
std::string_view CutToLength(std::string_view text, size_t most)
{
    size_t end = 0;
    for (size_t at = 0; at < text.size(); at = end) {
        const bool isPair = at + 1 < text.size() && IsDBCSLeadByte(static_cast<BYTE>(text[at]));
        // With `most` at 3, two double-byte characters are cut at 2, since the second would reach
        // 4.
        if (at + (isPair ? 2 : 1) > most)
            break;
        end = at + (isPair ? 2 : 1);
    }
    return text.substr(0, end);
}

/// The name with `suffix` before its extension, within the longest length: the stem gives way, the extension stays.
std::string FitName(std::string_view name, std::string_view suffix)
{
    const size_t stemEnd = std::min(name.rfind('.'), name.size());
    std::string_view stem = name.substr(0, stemEnd);
    std::string_view extension = name.substr(stemEnd);
    // What leaves no room for a stem is no extension to keep.
    if (extension.size() + suffix.size() >= kLongestName) {
        stem = name;
        extension = {};
    }
    // The inner minimum keeps the subtraction from wrapping. "~1" and ".txt" leave 249 bytes for
    // the stem.
    const size_t room = kLongestName - std::min(kLongestName, suffix.size() + extension.size());
    return std::string(CutToLength(stem, room)).append(suffix).append(extension);
}

} // namespace

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < kFirstNonAscii; });
}

std::wstring DecodeText(std::string_view text, UINT codePage)
{
    // Takes care of empty text too, which MultiByteToWideChar refuses as a length of zero.
    if (IsAscii(text))
        return {text.begin(), text.end()};
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::optional<std::string> EncodeText(std::wstring_view text, UINT codePage)
{
    constexpr size_t kMostBytesPerCharacter = 4;
    std::string encoded(text.size() * kMostBytesPerCharacter, '\0');
    encoded.resize(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), encoded.data(),
                                       static_cast<int>(encoded.size()), nullptr, nullptr));
    // Decoding again shows what was lost: a replacement or a merely similar character comes back
    // different, and a failed call leaves an empty text.
    if (DecodeText(encoded, codePage) != text)
        return std::nullopt;
    return encoded;
}

std::string FoldName(std::string_view name)
{
    std::string folded(name);
    if (!IsAscii(name)) {
        CharUpperBuffA(folded.data(), static_cast<DWORD>(folded.size()));
        return folded;
    }
    for (char& character : folded) {
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return folded;
}

std::vector<std::string_view> SplitEntryPath(std::string_view path)
{
    std::vector<std::string_view> elements;
    size_t start = 0;
    for (size_t at = 0; at <= path.size(); ++at) {
        // The end counts as a separator, and empty elements are dropped: "\a\\b" gives "a" and
        // "b".
        if (at == path.size() || path[at] == '\\') {
            if (at > start)
                elements.push_back(path.substr(start, at - start));
            start = at + 1;
        } else if (const BYTE byte = path[at]; byte >= kFirstNonAscii && at + 1 < path.size() && IsDBCSLeadByte(byte)) {
            ++at; // The second byte of a character may look like a backslash.
        }
    }
    return elements;
}

bool IsDeviceName(std::wstring_view name)
{
    constexpr std::array<std::wstring_view, 7> kDevices{L"CON",    L"PRN",    L"AUX",    L"NUL",
                                                        L"CLOCK$", L"CONIN$", L"CONOUT$"};
    constexpr std::wstring_view kPortDigits = L"123456789\u00B9\u00B2\u00B3";

    name = name.substr(0, name.find(L'.'));
    // An extension or blanks before it do not hide a device: "nul .txt" is cut to "nul".
    name = name.substr(0, name.find_last_not_of(L' ') + 1);
    const auto is = [](std::wstring_view text, std::wstring_view upper) {
        return std::ranges::equal(text, upper, [](wchar_t a, wchar_t b) {
            return a == b || (a >= L'a' && a <= L'z' && a - L'a' == b - L'A');
        });
    };
    if (std::ranges::any_of(kDevices, [&](std::wstring_view device) { return is(name, device); }))
        return true;
    if (name.empty() || kPortDigits.find(name.back()) == kPortDigits.npos)
        return false;
    name.remove_suffix(1);
    return is(name, L"COM") || is(name, L"LPT");
}

std::string MakeSafeName(std::wstring_view stored)
{
    std::string name;
    if (stored.empty() || IsDeviceName(stored))
        name += kSubstitute;
    for (const wchar_t character : stored) {
        if (character >= kFirstNonAscii)
            name += SpellNonAscii(character);
        else
            name += IsForbidden(character) ? kSubstitute : static_cast<char>(character);
    }
    // Shortened after the loop, since spelling out can turn one character into six bytes, and
    // before the end is mended, since a cut can leave a dot or space there.
    name = FitName(name, {});
    // Windows drops dots and spaces from the end of a name, so that ".. " would still lead upwards.
    for (auto last = name.rbegin(); last != name.rend() && (*last == '.' || *last == ' '); ++last)
        *last = kSubstitute;
    return name;
}

bool IsSafeName(std::string_view name)
{
    return MakeSafeName(DecodeText(name, CP_ACP)) == name;
}

std::string UniqueNames::Claim(std::string_view directory, std::string name)
{
    const auto [taken, isFree] = m_clashes.try_emplace(PathKey(directory, name), 0);
    if (isFree)
        return name;
    // The reference is used across the insertions below, so m_clashes must be a map whose elements
    // stay put when it grows.
    unsigned& clashes = taken->second;
    for (;;) {
        // The second "a.txt" becomes "a~1.txt", the third "a~2.txt". Candidates are entered as
        // names of their own, so a later "a~1.txt" clashes as well and becomes "a~1~1.txt".
        std::string candidate = FitName(name, "~" + std::to_string(++clashes));
        if (m_clashes.try_emplace(PathKey(directory, candidate), 0).second)
            return candidate;
    }
}

bool UniqueNames::Contains(std::string_view directory, std::string_view name) const
{
    return m_clashes.contains(PathKey(directory, name));
}

void UniqueNames::Release(std::string_view directory, std::string_view name)
{
    // The counter goes with the entry, but numbered names stay taken until they are released
    // themselves.
    m_clashes.erase(PathKey(directory, name));
}
