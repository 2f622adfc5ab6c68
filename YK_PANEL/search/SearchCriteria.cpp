#include "search/SearchCriteria.h"

#include "framework/AnsiText.h"
#include "framework/Bytes.h"
#include "obj/DirectoryReader.h"
#include "util/DateText.h"
#include "util/NumberText.h"
#include "util/TextSearch.h"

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
        !m_filter.AcceptsTime(file.ftLastWriteTime) || !MatchName(ApproximateName(file.cFileName)))
        return false;
    if (!textFilesOnly && m_filter.GetContaining().IsEmpty())
        return true;
    return size != 0 && MatchContents(folder + '\\' + UsableName(file));
}

bool CSearchCriteria::MatchName(const CString& name) const
{
    // As in a panel, a filter may exclude one name with blanks or commas in it without quoting it.
    return patterns.Match(name) && !EqualsNoCase(name, TrimBlanks(m_filter.GetExclude()));
}

bool CSearchCriteria::MatchContents(const CString& path) const
{
    const UniqueFile file = OpenForSearch(path);
    if (!file || (textFilesOnly && IsBinaryFile(file.Get())))
        return false;
    const CString& text = m_filter.GetContaining();
    return text.IsEmpty() || CSimpleExp(text).OccursIn(FileReader(file.Get()));
}
