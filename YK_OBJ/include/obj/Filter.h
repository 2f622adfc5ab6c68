#pragma once

#include "framework/String.h"
#include "framework/Time.h"
#include "framework/Win32.h"
#include "obj/Api.h"

#include <cstdint>
#include <optional>

class CUnknownObject;

/// Selects objects by name masks, attributes, last-write time, size and contained text. A new filter accepts all.
class YK_OBJ_API CFilter {
public:
    /// The attributes that a filter tells apart. An object with none of them counts as normal.
    static constexpr DWORD kAllAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL |
                                            FILE_ATTRIBUTE_COMPRESSED;

    void Clear() { *this = CFilter(); }
    void LoadFilter(const char* section);
    void SaveFilter(const char* section) const;

    /// Whether the filter accepts an object. Without `directoriesToo`, only the directory attribute of the filter
    /// decides on anything but a file. Content that cannot be read holds no text, and no error is shown for it.
    bool Apply(CUnknownObject& object, bool directoriesToo) const;
    /// The same for an entry found in a directory. Here the text is always plain, and never found in a binary file.
    bool Apply(const WIN32_FIND_DATA& found, const char* directory) const;

    // The single criteria.
    bool AcceptsName(const char* name) const;
    bool AcceptsAttributes(DWORD attributes) const;
    bool AcceptsTime(const FILETIME& lastWrite) const;
    bool AcceptsSize(uint64_t size) const;

    // The bounds are inclusive and kept as typed; an empty text is no bound, nor is one that does not convert.
    const CString& GetBefore() const { return m_beforeText; }
    void SetBefore(const CString& text);
    const CString& GetAfter() const { return m_afterText; }
    void SetAfter(const CString& text);
    const CString& GetAbove() const { return m_aboveText; }
    void SetAbove(const CString& text);
    const CString& GetBelow() const { return m_belowText; }
    void SetBelow(const CString& text);
    /// A date that is set but does not convert, as with another date format than it was typed in; empty if none.
    CString GetUnreadableDate() const;

    const CString& GetInclude() const { return m_include; }
    void SetInclude(const CString& value) { m_include = value; }
    const CString& GetExclude() const { return m_exclude; }
    void SetExclude(const CString& value) { m_exclude = value; }
    DWORD GetAttribute() const { return m_attributes; }
    void SetAttribute(DWORD value) { m_attributes = value; }
    const CString& GetContaining() const { return m_containing; }
    void SetContaining(const CString& value) { m_containing = value; }
    bool GetRegularExpression() const { return m_regularExpression; }
    void SetRegularExpression(bool value) { m_regularExpression = value; }
    void SetTextFilesOnly(bool value) { m_textFilesOnly = value; }

    // Kept for the filter dialog and the cleanup; Apply reads none of these.
    const CString& GetName() const { return m_name; }
    void SetName(const CString& value) { m_name = value; }
    const CString& GetContains() const { return m_contains; }
    void SetContains(const CString& value) { m_contains = value; }
    int GetDateType() const { return m_dateType; }
    void SetDateType(int value) { m_dateType = value; }
    int GetDateSearchType() const { return m_dateSearchType; }
    void SetDateSearchType(int value) { m_dateSearchType = value; }
    bool GetCaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool value) { m_caseSensitive = value; }
    bool GetTextOnly() const { return m_textOnly; }
    void SetTextOnly(bool value) { m_textOnly = value; }
    bool GetCheckContaining() const { return m_checkContaining; }
    void SetCheckContaining(bool value) { m_checkContaining = value; }
    int GetType() const { return m_type; }
    void SetType(int value) { m_type = value; }
    bool GetUseFilters() const { return m_useFilters; }
    void SetUseFilters(bool value) { m_useFilters = value; }
    const CString& GetCleanupLocation() const { return m_cleanupLocation; }
    void SetCleanupLocation(const CString& value) { m_cleanupLocation = value; }
    bool GetCleanupLocationsAndBelow() const { return m_cleanupLocationsAndBelow; }
    void SetCleanupLocationsAndBelow(bool value) { m_cleanupLocationsAndBelow = value; }

private:
    template <class Self, class Exchange>
    static void ExchangeValues(Self& filter, const Exchange& exchange);

    bool HasDateBounds() const { return m_before || m_after; }
    bool HasSizeBounds() const { return m_above != 0 || m_below != 0; }
    bool AcceptsContent(CUnknownObject& object) const;
    bool AcceptsContent(const CString& path) const;

    CString m_include = "*.*";
    CString m_exclude;
    DWORD m_attributes = kAllAttributes;
    CString m_beforeText;
    CString m_afterText;
    CString m_aboveText;
    CString m_belowText;
    std::optional<CTime> m_before;
    std::optional<CTime> m_after;
    uint64_t m_above = 0;
    uint64_t m_below = 0;
    CString m_containing;
    bool m_regularExpression = false;
    bool m_textFilesOnly = false;

    CString m_name;
    CString m_contains;
    int m_dateType = 0;
    int m_dateSearchType = 0;
    bool m_caseSensitive = false;
    bool m_textOnly = false;
    bool m_checkContaining = false;
    int m_type = 0;
    bool m_useFilters = false;
    CString m_cleanupLocation;
    bool m_cleanupLocationsAndBelow = false;
};
