#include "search/SearchCriteria.h"

#include "framework/AnsiText.h"
#include "framework/Bytes.h"
#include "obj/DirectoryReader.h"
#include "util/DateText.h"
#include "util/NumberText.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool IsDateBound(const CString& text)
{
    CTime time;
    return text.IsEmpty() || ConvertStringToDate(text, &time, true);
}

bool IsSizeBound(const CString& text)
{
    uint64_t size = 0;
    return text.IsEmpty() || ConvertStringToSize(text, &size);
}

/// The name in upper case, in `buffer`, if it is plain ASCII, as most names are: they are matched without a copy on
/// the heap.
std::optional<std::string_view> UpperCaseAscii(std::wstring_view name, std::array<char, MAX_PATH>& buffer)
{
    constexpr wchar_t kLastAscii = 0x7F;
    if (name.size() > buffer.size() || !std::ranges::all_of(name, [](wchar_t each) { return each <= kLastAscii; }))
        return std::nullopt;
    std::ranges::transform(name, buffer.begin(), [](wchar_t each) { return ToUpper(static_cast<char>(each)); });
    return std::string_view(buffer.data(), name.size());
}

} // namespace

FilterFault CSearchCriteria::SetFromFilter(const CFilter& filter)
{
    m_filter = filter;
    if (!ParsePatternList(filter.GetInclude(), patterns, PatternSource::FilterInclude) ||
        !ParsePatternList(filter.GetExclude(), patterns, PatternSource::FilterExclude))
        return FilterFault::Pattern;
    if (!IsDateBound(filter.GetBefore()) || !IsDateBound(filter.GetAfter()))
        return FilterFault::Date;
    if (!IsSizeBound(filter.GetAbove()) || !IsSizeBound(filter.GetBelow()))
        return FilterFault::Size;
    return FilterFault::None;
}

FilterFault CSearchCriteria::SetFromTemplate(const CFilter& filter, const char* defaultRoot)
{
    includeSubfolders = filter.GetCleanupLocationsAndBelow();
    locations = ParseLocations(filter.GetCleanupLocation(), defaultRoot);
    return SetFromFilter(filter);
}

bool CSearchCriteria::Match(const WIN32_FIND_DATAW& file, const CString& folder) const
{
    // Never by the short name, whose extension is cut to three characters and so may be another one.
    const uint64_t size = JoinHalves(file.nFileSizeHigh, file.nFileSizeLow);
    if (!m_filter.AcceptsAttributes(file.dwFileAttributes) || !m_filter.AcceptsSize(size) ||
        !m_filter.AcceptsTime(file.ftLastWriteTime) || !MatchName(file.cFileName))
        return false;
    if (!textFilesOnly && m_filter.GetContaining().IsEmpty())
        return true;
    return size != 0 && MatchContents(folder + '\\' + UsableName(file));
}

bool CSearchCriteria::MatchName(std::wstring_view name) const
{
    std::array<char, MAX_PATH> buffer;
    const std::optional<std::string_view> ascii = UpperCaseAscii(name, buffer);
    const CString other = ascii ? CString() : ToUpper(ApproximateName(name));
    const std::string_view upper = ascii ? *ascii : other.View();
    // As in a panel, a filter may exclude one name with blanks or commas in it without quoting it.
    return patterns.MatchUpperCase(upper) && !EqualsNoCase(upper, TrimBlanks(m_filter.GetExclude()));
}

bool CSearchCriteria::MatchContents(const CString& path) const
{
    const UniqueFile file = OpenForSearch(path);
    if (!file || (textFilesOnly && IsBinaryFile(file.Get())))
        return false;
    const CString& text = m_filter.GetContaining();
    return text.IsEmpty() || CSimpleExp(text).OccursIn(FileReader(file.Get()));
}
