/*
 * Searches text in memory or from a TextReader, either for a literal pattern (CSimpleExp) or for a
 * GNU regular expression (CRegularExp). Readers deliver pieces through ReadPiece, and a zero byte
 * ends the text just as the end of the data does. CSimpleExp looks through a sliding window, while
 * CRegularExp gathers the whole text first. OpenForSearch and FileReader supply such a reader for
 * a file.
 */
#include "util/TextSearch.h"

#include "framework/Win32.h"
#include "regex/GnuRegex.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

/// Small enough for every kind of object, the linked PC's included, to deliver in one read.
constexpr size_t kPieceSize = 32767;

std::string_view UpToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

/// Appends the next piece to `text`. False if that was the end.
bool ReadPiece(const TextReader& read, std::string& text)
{
    char buffer[kPieceSize];
    const size_t count = read(buffer);
    const std::string_view piece = UpToNul({buffer, count});
    text += piece;
    return count > 0 && piece.size() == count;
}

bool IsWholeWord(std::string_view text, size_t begin, size_t end)
{
    // Letters alone continue a word: "cat" is whole in "cat1" but not in "cats".
    return !(begin > 0 && IsCharAlphaA(text[begin - 1])) && !(end < text.size() && IsCharAlphaA(text[end]));
}

} // namespace

// The searcher keeps pointers into m_pattern, so m_pattern must be declared before it and must not
// change afterwards.
CSimpleExp::CSimpleExp(const char* pattern)
    : m_pattern(pattern), m_searcher(m_pattern.data(), m_pattern.data() + m_pattern.size())
{
}

// Writes two ints per occurrence, the offsets of its first and last byte: "ab" found at 4 gives 4
// and 5. `pairs` needs room for 2 * maxCount ints, or is null just to count. A negative `maxCount`
// sets no limit.
int CSimpleExp::Match(std::string_view text, int* pairs, int maxCount, int start, unsigned flags) const
{
    text = UpToNul(text.substr(0, INT_MAX));
    int count = 0;
    for (size_t from = static_cast<size_t>(start); count != maxCount;) {
        const size_t begin = Find(text, from);
        if (begin == std::string_view::npos)
            break;
        // Advancing by one byte lets occurrences overlap: "aa" is found twice in "aaa".
        from = begin + 1;
        const size_t end = begin + m_pattern.size();
        if ((flags & kWholeWords) && !IsWholeWord(text, begin, end))
            continue;
        if (pairs) {
            *pairs++ = static_cast<int>(begin);
            *pairs++ = static_cast<int>(end - 1);
        }
        ++count;
    }
    return count;
}

bool CSimpleExp::OccursIn(const TextReader& read) const
{
    std::string window;
    for (bool more = true; more;) {
        // An occurrence may have begun in the last bytes of the previous piece.
        window.erase(0, window.size() - std::min(window.size(), m_pattern.size()));
        more = ReadPiece(read, window);
        // Searches before looking at `more`, since the last piece may hold text too.
        if (Find(window, 0) != std::string_view::npos)
            return true;
    }
    return false;
}

size_t CSimpleExp::Find(std::string_view text, size_t from) const
{
    if (m_pattern.empty() || from >= text.size())
        return std::string_view::npos;
    const char* end = text.data() + text.size();
    const char* found = m_searcher(text.data() + from, end).first;
    // The offset counts from the start of `text`, not from `from`.
    return found == end ? std::string_view::npos : static_cast<size_t>(found - text.data());
}

struct CRegularExp::Compiled {
    ~Compiled() { regfree(&buffer); }

    // Zeroed, so that re_compile_pattern allocates its own storage and regfree has nothing stray
    // to release.
    re_pattern_buffer buffer{};
};

CRegularExp::CRegularExp() = default;

// Defined here because destroying the unique_ptr needs the complete type Compiled.
CRegularExp::~CRegularExp() = default;

// Answers null on success, otherwise the library's error message. After an error no pattern is
// left, and Match answers kNotFound.
const char* CRegularExp::Compile(const char* pattern)
{
    m_compiled = std::make_unique<Compiled>();
    // With this table of possible first bytes, which regfree releases, the search skips most positions.
    m_compiled->buffer.fastmap = static_cast<char*>(std::malloc(UCHAR_MAX + 1));
    const char* error = re_compile_pattern(pattern, std::strlen(pattern), &m_compiled->buffer);
    if (error)
        m_compiled.reset();
    return error;
}

int CRegularExp::Match(std::string_view text) const
{
    if (!m_compiled)
        return kNotFound;
    text = UpToNul(text);
    if (text.size() >= INT_MAX)
        return kSearchFailed;
    const int length = static_cast<int>(text.size());
    // A negative result means no match or an internal error; OccursIn treats both as not found.
    return static_cast<int>(re_search(&m_compiled->buffer, text.data(), length, 0, length, nullptr));
}

bool CRegularExp::OccursIn(const TextReader& read) const
{
    try {
        std::string text;
        // A match may have any length, so no window of fixed size would do. ReadPiece has already
        // appended the last piece when it answers false.
        while (ReadPiece(read, text)) {
            if (text.size() >= INT_MAX / 2)
                return false;
        }
        return !text.empty() && Match(text) >= 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

UniqueFile OpenForSearch(const char* path)
{
    return UniqueFile(CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

TextReader FileReader(HANDLE file)
{
    // Captures the bare handle, so the file must stay open as long as the reader is used. A read
    // error looks like the end of the file.
    return [file](std::span<char> buffer) -> size_t {
        DWORD count = 0;
        return ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) ? count : 0;
    };
}

bool IsBinaryFile(HANDLE file)
{
    constexpr size_t kBytesThatTellBinary = 4000;
    char start[kBytesThatTellBinary];
    const std::string_view bytes(start, FileReader(file)(start));
    // Rewinds, so that a search that follows sees the bytes read here again.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    return bytes.find('\0') != std::string_view::npos;
}
