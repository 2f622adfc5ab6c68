/*
 * Records each found file once and marks names that occur in several folders, by way of an index
 * of first records.
 */
#include "search/FoundFileTable.h"

#include "framework/Bytes.h"
#include "obj/DirectoryReader.h"

const CFoundFileRecord* CFoundFileTable::Add(const WIN32_FIND_DATAW& file, const CString& folder)
{
    const auto [named, isNewName] = m_firstOfName.try_emplace(file.cFileName, m_records.size());
    if (!isNewName) {
        CFoundFileRecord& first = m_records.at(named->second);
        // The first record's folder is compared directly, since m_namesakes holds only those of
        // later files.
        if (EqualsNoCase(first.folder, folder) || !m_namesakes.emplace(named->second, ToUpper(folder)).second)
            return nullptr;
        first.duplicate = true;
    }
    return &m_records.emplace_back(CFoundFileRecord{
        .folder = folder,
        .name = UsableName(file),
        .size = JoinHalves(file.nFileSizeHigh, file.nFileSizeLow),
        .lastWrite = file.ftLastWriteTime,
        .attributes = file.dwFileAttributes,
        .duplicate = !isNewName,
    });
}
