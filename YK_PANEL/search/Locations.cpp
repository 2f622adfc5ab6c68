#include "search/Locations.h"

#include "framework/AnsiText.h"
#include "framework/EntryName.h"
#include "framework/Path.h"

#include <algorithm>

namespace {

constexpr char kVariableMark = '%';

/// Removes and answers the text before the first `end`, and removes that too.
std::string_view TakeUpTo(std::string_view& text, char end)
{
    const std::string_view part = text.substr(0, text.find(end));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

void SkipAny(std::string_view& text, std::string_view characters)
{
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// Empty when there is no such variable, and when the code page lacks a character: a look-alike is another folder.
CString ValueOf(std::string_view variable)
{
    const std::wstring name = ToWide(variable);
    std::wstring value(GetEnvironmentVariableW(name.c_str(), nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return EncodeText(value.c_str(), CP_ACP).value_or("");
}

/// The folders of "%NAME%suffix". None when any variable in it has no value, since the rest would be another folder.
Locations ExpandVariable(std::string_view text)
{
    TakeUpTo(text, kVariableMark);
    const CString list = ValueOf(TakeUpTo(text, kVariableMark));
    CString suffix = TakeUpTo(text, kVariableMark);
    while (!text.empty()) {
        const CString value = ValueOf(TakeUpTo(text, kVariableMark));
        if (value.IsEmpty())
            return {};
        suffix += value;
        suffix += TakeUpTo(text, kVariableMark);
    }
    return ParseLocationList(list, suffix);
}

Locations Expand(std::string_view text, const char* defaultRoot)
{
    if (text.starts_with(kVariableMark))
        return ExpandVariable(text);
    return {defaultRoot && text == "\\" ? RootOfDrive(*defaultRoot) : WithBackslash(text)};
}

bool StartsPath(std::string_view text)
{
    return text.starts_with(kVariableMark) || text.starts_with('\\') || DriveLetterOf(text);
}

/// Where the first location of a text ends. The name of a variable may hold blanks.
size_t LocationLength(std::string_view text, bool joinWords)
{
    size_t end = text.find(' ', text.starts_with(kVariableMark) ? text.find(kVariableMark, 1) : 0);
    while (joinWords && end != std::string_view::npos) {
        const size_t word = text.find_first_not_of(' ', end);
        if (word == std::string_view::npos || StartsPath(text.substr(word)))
            break;
        end = text.find(' ', word);
    }
    return std::min(end, text.size());
}

} // namespace

Locations ParseLocations(std::string_view text, const char* defaultRoot)
{
    text = TrimBlanks(text);
    if (text.empty())
        return defaultRoot ? Locations{WithBackslash(defaultRoot)} : Locations{};
    if (Locations whole = Expand(text, defaultRoot); whole.size() == 1 && IsFolder(whole.front()))
        return whole;

    Locations locations;
    while (!text.empty()) {
        const std::string_view location = text.substr(0, LocationLength(text, defaultRoot != nullptr));
        std::ranges::move(Expand(location, defaultRoot), std::back_inserter(locations));
        text.remove_prefix(location.size());
        SkipAny(text, " ");
    }
    return locations;
}

Locations ParseLocationList(std::string_view text, std::string_view suffix)
{
    Locations locations;
    for (SkipAny(text, " ;"); !text.empty(); SkipAny(text, " ;")) {
        const CString folder = TakeUpTo(text, ';');
        locations.push_back(
            WithBackslash(suffix.starts_with('\\') ? WithBackslash(folder) + suffix.substr(1) : folder + suffix));
    }
    return locations;
}
