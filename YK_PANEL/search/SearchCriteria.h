#pragma once

#include "obj/Filter.h"
#include "search/FilePatterns.h"
#include "search/Locations.h"

/// Why a stored filter cannot be searched with. Passing over the faulty part would find too much.
enum class FilterFault { None, Pattern, Date, Size };

/// Where one search looks and which files it finds. New criteria find nothing.
class YK_PANEL_API CSearchCriteria {
public:
    /// Adds the filter's patterns, and takes over its attributes, sizes, dates and text. The text is always plain and
    /// its case counts.
    [[nodiscard]] FilterFault SetFromFilter(const CFilter& filter);
    /// The same for a cleanup template, which also says where to look; see ParseLocations.
    [[nodiscard]] FilterFault SetFromTemplate(const CFilter& filter, const char* defaultRoot);

    /// Whether a file of a folder is found. One whose contents matter and cannot be read is not.
    bool Match(const WIN32_FIND_DATAW& file, const CString& folder) const;

    Locations locations;
    bool includeSubfolders = false;
    FilePatterns patterns;
    bool textFilesOnly = false;
    /// Whether links to files are passed over: deleting one may delete the file that it points to.
    bool skipsLinksToFiles = false;

private:
    bool MatchName(std::wstring_view name) const;
    bool MatchContents(const CString& path) const;

    /// A new filter accepts every file.
    CFilter m_filter;
};
