#pragma once

#include "framework/Api.h"
#include "framework/Win32.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

/// Anything that holds text: CString, std::string, std::string_view or a C string.
template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

/// A view of any text; a null C string is an empty one.
template <TextLike T>
std::string_view TextView(const T& text)
{
    if constexpr (std::is_pointer_v<T>)
        return text ? std::string_view(text) : std::string_view();
    else
        return text;
}

/// One argument of FormatText, which remembers its type.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Character, Text };

    template <TextLike T>
    FormatArgument(const T& value) : kind(Kind::Text), text(TextView(value))
    {
    }

    template <std::integral T>
    FormatArgument(T value)
        : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), integer(static_cast<std::uint64_t>(value)),
          size(sizeof(T))
    {
    }

    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value) : FormatArgument(static_cast<std::underlying_type_t<T>>(value))
    {
    }

    FormatArgument(char value) : kind(Kind::Character), integer(static_cast<unsigned char>(value)), size(1) {}

    Kind kind;
    std::string_view text;
    std::uint64_t integer = 0;
    std::size_t size = 0;
};

using FormatArguments = std::initializer_list<FormatArgument>;

/// Text in the system's ANSI code page. Positions and counts beyond the text are clamped to it.
class FRAMEWORK_API CString {
public:
    static constexpr int kNotFound = -1;
    static constexpr const char* kWhiteSpace = " \t\r\n\v\f";

    CString() = default;
    CString(const char* text) : m_text(TextView(text)) {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(const char* text, std::size_t length) : m_text(text, length) {}
    explicit CString(char character, int count = 1) : m_text(count > 0 ? count : 0, character) {}

    operator const char*() const { return m_text.c_str(); }
    operator std::string_view() const { return m_text; }
    const char* GetString() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }
    const std::string& Str() const { return m_text; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    /// The character at an index; zero outside the text.
    char GetAt(int index) const { return index >= 0 && index < GetLength() ? m_text[index] : '\0'; }
    char operator[](std::integral auto index) const { return GetAt(static_cast<int>(index)); }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(char character, int start = 0) const { return Index(m_text.find(character, Clamp(start))); }
    int Find(std::string_view text, int start = 0) const { return Index(m_text.find(text, Clamp(start))); }
    int FindOneOf(std::string_view characters) const { return Index(m_text.find_first_of(characters)); }
    int ReverseFind(char character) const { return Index(m_text.rfind(character)); }
    bool StartsWith(std::string_view text) const { return m_text.starts_with(text); }
    bool EndsWith(std::string_view text) const { return m_text.ends_with(text); }

    int Compare(std::string_view other) const { return m_text.compare(other); }
    int CompareNoCase(std::string_view other) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& TrimLeft(std::string_view characters = kWhiteSpace);
    CString& TrimRight(std::string_view characters = kWhiteSpace);
    CString& Trim(std::string_view characters = kWhiteSpace) { return TrimRight(characters).TrimLeft(characters); }
    void Delete(int index, int count = 1) { m_text.erase(Clamp(index), Clamp(count)); }

    /// Each of these answers how many places it changed.
    int Replace(char from, char to);
    int Replace(std::string_view from, std::string_view to);

    /// Room for at least so many characters and a terminator, for a system call to fill; ReleaseBuffer ends that.
    char* GetBuffer(int length);
    /// Cuts the text to a length, by default at its first zero byte.
    void ReleaseBuffer(int length = kNotFound);

    /// Loads a string resource; false, and empty, when no module has it.
    bool LoadString(UINT id);

    template <TextLike T>
    CString& operator+=(const T& text)
    {
        m_text += TextView(text);
        return *this;
    }

    CString& operator+=(char character)
    {
        m_text += character;
        return *this;
    }

private:
    static int Index(std::size_t position)
    {
        return position == std::string::npos ? kNotFound : static_cast<int>(position);
    }

    std::size_t Clamp(int index) const { return index < 0 ? 0 : index > GetLength() ? GetLength() : index; }

    std::string m_text;
};

// These are templates so that they beat the built-in pointer operators, which the conversion to const char* offers.

template <std::derived_from<CString> Left, TextLike Right>
bool operator==(const Left& left, const Right& right)
{
    return left.View() == TextView(right);
}

template <std::derived_from<CString> Left, TextLike Right>
std::strong_ordering operator<=>(const Left& left, const Right& right)
{
    return left.View() <=> TextView(right);
}

// Unless they find an operator of this very name, std::ranges::less and std::less<> compare the texts' addresses.
template <std::derived_from<CString> Left, TextLike Right>
bool operator<(const Left& left, const Right& right)
{
    return left.View() < TextView(right);
}

template <class Left, class Right>
requires(std::derived_from<Left, CString> && (TextLike<Right> || std::same_as<Right, char>)) ||
    (std::derived_from<Right, CString> && (TextLike<Left> || std::same_as<Left, char>)) CString
    operator+(const Left& left, const Right& right)
{
    CString sum;
    sum += left;
    sum += right;
    return sum;
}

template <>
struct std::hash<CString> : std::hash<std::string_view> {
};

// Case, by the rules of the ANSI code page. Texts are ordered by the bytes of their lower-case forms.
FRAMEWORK_API char ToUpper(char character);
FRAMEWORK_API char ToLower(char character);
FRAMEWORK_API CString ToUpper(std::string_view text);
FRAMEWORK_API CString ToLower(std::string_view text);
FRAMEWORK_API int CompareNoCase(std::string_view left, std::string_view right);
FRAMEWORK_API bool EqualsNoCase(std::string_view left, std::string_view right);
FRAMEWORK_API bool StartsWithNoCase(std::string_view text, std::string_view start);

// Between the ANSI code page and UTF-16.
FRAMEWORK_API std::wstring ToWide(std::string_view text);
FRAMEWORK_API CString ToAnsi(std::wstring_view text);

/// A string resource of the program, of a module that joined the chain, or of the framework; empty if there is none.
FRAMEWORK_API CString LoadText(UINT id);

FRAMEWORK_API CString FormatTextList(std::string_view pattern, FormatArguments arguments);
FRAMEWORK_API CString FormatNumberedList(std::string_view pattern, FormatArguments arguments);

/// Formats texts and integers as printf does, but each argument's own type decides how it is read: %d and %lu print an
/// integer of any width, %s takes any text. An argument of another type is printed as what it is, a missing one as
/// nothing.
template <class... Arguments>
CString FormatText(std::string_view pattern, const Arguments&... arguments)
{
    return FormatTextList(pattern, {FormatArgument(arguments)...});
}

template <class... Arguments>
CString FormatText(UINT patternId, const Arguments&... arguments)
{
    return FormatText(LoadText(patternId).View(), arguments...);
}

/// FormatText of a string resource for texts that the code page may lack characters for, such as a file's real name:
/// at most four, in UTF-16.
FRAMEWORK_API std::wstring FormatWideText(UINT patternId, std::initializer_list<std::wstring_view> arguments);

/// Replaces %1 to %9 by the arguments, texts or numbers, and %% by a percent sign.
template <class... Arguments>
CString FormatNumbered(std::string_view pattern, const Arguments&... arguments)
{
    return FormatNumberedList(pattern, {FormatArgument(arguments)...});
}

template <class... Arguments>
CString FormatNumbered(UINT patternId, const Arguments&... arguments)
{
    return FormatNumbered(LoadText(patternId).View(), arguments...);
}
