#include "obj/Filter.h"

#include "ProfileSection.h"
#include "util/DateText.h"
#include "util/FileName.h"
#include "util/NumberText.h"

namespace {

std::optional<CTime> ReadDate(const CString& text, bool startOfDay)
{
    CTime time;
    return !text.IsEmpty() && ConvertStringToDate(text, &time, startOfDay) ? std::optional(time) : std::nullopt;
}

} // namespace

template <class Self, class Exchange>
void CFilter::ExchangeValues(Self& filter, const Exchange& exchange)
{
    exchange("Filter Name", filter.m_name);
    exchange("Include", filter.m_include);
    exchange("Exclude", filter.m_exclude);
    exchange("Date Before", filter.m_beforeText);
    exchange("Date After", filter.m_afterText);
    exchange("Size Above", filter.m_aboveText);
    exchange("Size Below", filter.m_belowText);
    exchange("Containing", filter.m_containing);
    exchange("Attributes", filter.m_attributes);
    exchange("Date Search Type", filter.m_dateSearchType);
    exchange("Case Sensitive", filter.m_caseSensitive);
    exchange("Regular Expression", filter.m_regularExpression);
    exchange("Text Only", filter.m_textOnly);
    exchange("Check Containing", filter.m_checkContaining);
    exchange("File Type", filter.m_type);
    exchange("Cleanup Location", filter.m_cleanupLocation);
    exchange("Cleanup Locations & Below", filter.m_cleanupLocationsAndBelow);
}

void CFilter::LoadFilter(const char* section)
{
    Clear();
    ExchangeValues(*this, ProfileReader{section});
    SetBefore(m_beforeText);
    SetAfter(m_afterText);
    SetAbove(m_aboveText);
    SetBelow(m_belowText);
}

void CFilter::SaveFilter(const char* section) const
{
    ExchangeValues(*this, ProfileWriter{section});
}

void CFilter::SetBefore(const CString& text)
{
    m_beforeText = text;
    m_before = ReadDate(text, false);
}

void CFilter::SetAfter(const CString& text)
{
    m_afterText = text;
    m_after = ReadDate(text, true);
}

void CFilter::SetAbove(const CString& text)
{
    m_aboveText = text;
    ConvertStringToSize(text, &m_above);
}

void CFilter::SetBelow(const CString& text)
{
    m_belowText = text;
    ConvertStringToSize(text, &m_below);
}

CString CFilter::GetUnreadableDate() const
{
    if (!m_beforeText.IsEmpty() && !m_before)
        return m_beforeText;
    if (!m_afterText.IsEmpty() && !m_after)
        return m_afterText;
    return {};
}

bool CFilter::AcceptsName(const char* name) const
{
    if (m_include == "*.*" && m_exclude.IsEmpty())
        return true;
    const CFileName upper(name);
    return upper.WildcardMatch(m_include) && (m_exclude.IsEmpty() || !upper.WildcardMatch(m_exclude));
}

bool CFilter::AcceptsAttributes(DWORD attributes) const
{
    if ((attributes & kAllAttributes) == 0)
        attributes |= FILE_ATTRIBUTE_NORMAL;
    return (attributes & m_attributes) != 0;
}

bool CFilter::AcceptsTime(const FILETIME& lastWrite) const
{
    const CTime time(lastWrite);
    return (!m_before || time <= *m_before) && (!m_after || time >= *m_after);
}

bool CFilter::AcceptsSize(uint64_t size) const
{
    return size >= m_above && (m_below == 0 || size <= m_below);
}
