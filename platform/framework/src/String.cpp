/*
 * Implements a string of bytes in the ANSI code page on top of std::string, with free functions
 * for changing case, comparing without regard to case, and converting to and from UTF-16.
 * Comparison takes one of two routes: a table of folded bytes where each character is one byte, or
 * lower-casing whole strings where a character may take two. The tables are built at first use and
 * then shared.
 */
#include "framework/String.h"

#include "framework/EntryName.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace {

/// What a system case function makes of each byte; sorting a large directory cannot afford a system call per letter.
class CaseTable {
public:
    explicit CaseTable(decltype(&::CharUpperBuffA) convert)
    {
        for (std::size_t code = 0; code < m_table.size(); ++code) {
            m_table[code] = static_cast<char>(code);
            // In a multi-byte code page a byte above 127 may be half of a character, so it is not
            // converted alone and stands for itself in the table.
            if (code <= SCHAR_MAX || !IsMultiByteCodePage())
                convert(&m_table[code], 1);
        }
    }

    static bool IsMultiByteCodePage()
    {
        static const bool multiByte = [] {
            CPINFO info{};
            return ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
        }();
        return multiByte;
    }

    // Both the index and the result are unsigned: a plain char above 127 could be negative, which
    // would index outside the table and sort accented letters before all others.
    unsigned char operator()(char character) const { return m_table[static_cast<unsigned char>(character)]; }

private:
    std::array<char, UCHAR_MAX + 1> m_table;
};

const CaseTable& LowerCase()
{
    static const CaseTable table(::CharLowerBuffA);
    return table;
}

} // namespace

// A constant of an exported class is exported only if it is named here; a user that binds a reference to it needs that.
constexpr int CString::kNotFound;
constexpr const char* CString::kWhiteSpace;

CString CString::Left(int count) const
{
    // The count goes through Clamp because callers may pass any int, while substr takes an
    // unsigned size. In the Mid functions it matters more, as substr throws for a start beyond the
    // end.
    return View().substr(0, Clamp(count));
}

CString CString::Mid(int first) const
{
    return View().substr(Clamp(first));
}

CString CString::Mid(int first, int count) const
{
    return View().substr(Clamp(first), Clamp(count));
}

int CString::CompareNoCase(std::string_view other) const
{
    return ::CompareNoCase(m_text, other);
}

CString& CString::MakeUpper()
{
    ::CharUpperBuffA(m_text.data(), GetLength());
    return *this;
}

CString& CString::MakeLower()
{
    ::CharLowerBuffA(m_text.data(), GetLength());
    return *this;
}

CString& CString::TrimLeft(std::string_view characters)
{
    // If the text consists of nothing but these characters, the search yields npos and erase
    // removes everything.
    m_text.erase(0, m_text.find_first_not_of(characters));
    return *this;
}

CString& CString::TrimRight(std::string_view characters)
{
    // For "ab" followed by two blanks the last kept index is 1, so erasing starts at 2. If nothing
    // is to be kept, npos + 1 wraps to 0 and the whole text goes.
    m_text.erase(m_text.find_last_not_of(characters) + 1);
    return *this;
}

int CString::Replace(char from, char to)
{
    return Replace(std::string_view(&from, 1), std::string_view(&to, 1));
}

int CString::Replace(std::string_view from, std::string_view to)
{
    if (from.empty())
        return 0;
    // The result is built apart from m_text, so from and to may be views into this very string.
    // The search goes on behind each match and never looks at inserted text: replacing "a" by "aa"
    // in "aba" gives "aabaa" and a count of 2.
    std::string result;
    std::string_view rest = m_text;
    int count = 0;
    for (std::size_t found; (found = rest.find(from)) != rest.npos; ++count) {
        result.append(rest.substr(0, found)).append(to);
        rest.remove_prefix(found + from.size());
    }
    m_text = std::move(result.append(rest));
    return count;
}

char* CString::GetBuffer(int length)
{
    // Never shortens the text; added room is filled with null characters that count towards the
    // length until ReleaseBuffer sets it. The pointer holds only until the string is next changed.
    m_text.resize(std::max(length, GetLength()));
    return m_text.data();
}

void CString::ReleaseBuffer(int length)
{
    // A negative length means that the text ends at the first null character written to the
    // buffer.
    m_text.resize(length < 0 ? std::strlen(m_text.c_str()) : Clamp(length));
}

bool CString::LoadString(UINT id)
{
    *this = LoadText(id);
    return !IsEmpty();
}

char ToUpper(char character)
{
    static const CaseTable table(::CharUpperBuffA);
    return static_cast<char>(table(character));
}

char ToLower(char character)
{
    return static_cast<char>(LowerCase()(character));
}

CString ToUpper(std::string_view text)
{
    return CString(text).MakeUpper();
}

CString ToLower(std::string_view text)
{
    return CString(text).MakeLower();
}

int CompareNoCase(std::string_view left, std::string_view right)
{
    // The second byte of a double-byte character may look like a letter, and must not be folded.
    if (CaseTable::IsMultiByteCodePage())
        return ToLower(left).Compare(ToLower(right));

    const CaseTable& lower = LowerCase();
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t index = 0; index < common; ++index) {
        if (const int difference = lower(left[index]) - lower(right[index]))
            return difference;
    }
    // With the common part equal, the shorter text comes first: "ab" against "abc" gives 0 - 1 =
    // -1.
    return (left.size() > common) - (right.size() > common);
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    // Changing case here keeps the number of bytes, so texts of different sizes are settled
    // without folding them.
    return left.size() == right.size() && CompareNoCase(left, right) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    // A text shorter than start yields a shorter piece, which then fails on size.
    return EqualsNoCase(text.substr(0, start.size()), start);
}

std::wstring ToWide(std::string_view text)
{
    return DecodeText(text, CP_ACP);
}

CString ToAnsi(std::wstring_view text)
{
    const auto convert = [text](char* buffer, int size) {
        return ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer, size, nullptr,
                                     nullptr);
    };
    // The first call only measures. As the length is passed explicitly, no terminating null is
    // counted and nulls inside the text survive.
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}
