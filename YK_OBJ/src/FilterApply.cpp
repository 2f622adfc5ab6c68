#include "obj/Filter.h"

#include "framework/Bytes.h"
#include "obj/OpenObject.h"
#include "util/TextSearch.h"

// Content is read rather than mapped: the handle of an object on the linked PC cannot be mapped, nor can a big file
// in a 32-bit process, and a read error in a mapped file would end the program.

bool CFilter::Apply(CUnknownObject& object, bool directoriesToo) const
{
    if (object.IsParentEntry())
        return true;
    if (!directoriesToo && !object.IsFile())
        return (m_attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!AcceptsName(object.GetName()))
        return false;

    const DWORD attributes = object.GetAttribute();
    const bool hasAttributes = attributes != 0 && attributes != INVALID_FILE_ATTRIBUTES;
    return (!hasAttributes || AcceptsAttributes(attributes)) &&
           (!HasDateBounds() || AcceptsTime(object.GetModifiedTime())) &&
           (!HasSizeBounds() || AcceptsSize(object.GetSize())) && AcceptsContent(object);
}

bool CFilter::Apply(const WIN32_FIND_DATA& found, const char* directory) const
{
    const std::uint64_t size = JoinHalves(found.nFileSizeHigh, found.nFileSizeLow);
    return AcceptsName(found.cFileName) && AcceptsAttributes(found.dwFileAttributes) &&
           AcceptsTime(found.ftLastWriteTime) && AcceptsSize(size) &&
           AcceptsContent(FormatText("%s\\%s", directory, found.cFileName));
}

bool CFilter::AcceptsContent(CUnknownObject& object) const
{
    if (m_containing.IsEmpty())
        return true;

    const CIgnoreErrorsScope quiet(object);
    COpenObject content(object, OpenMode::Read);
    if (!content)
        return false;
    const TextReader read = [&](std::span<char> buffer) {
        return content.Read(buffer.data(), static_cast<DWORD>(buffer.size())).value_or(0);
    };
    if (!m_regularExpression)
        return CSimpleExp(m_containing).OccursIn(read);
    CRegularExp expression;
    return !expression.Compile(m_containing) && expression.OccursIn(read);
}

bool CFilter::AcceptsContent(const CString& path) const
{
    if (m_containing.IsEmpty() && !m_textFilesOnly)
        return true;

    const UniqueFile file = OpenForSearch(path);
    if (!file)
        return m_containing.IsEmpty();
    if (IsBinaryFile(file.Get()))
        return false;
    return m_containing.IsEmpty() || CSimpleExp(m_containing).OccursIn(FileReader(file.Get()));
}
