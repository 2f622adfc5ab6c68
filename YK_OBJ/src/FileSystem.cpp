#include "FileSystem.h"

#include "PathText.h"
#include "framework/Bytes.h"
#include "framework/Path.h"
#include "obj/FileObject.h"

#include <direct.h>

namespace {

std::unique_ptr<CUnknownObject> MakeObject(const WIN32_FIND_DATAW& found)
{
    const CString name = UsableName(found);
    std::unique_ptr<CUnknownObject> object;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        object = std::make_unique<CDirectoryObject>(name);
    else
        object = std::make_unique<CFileObject>(name);
    object->SetCachedAttributes(found.dwFileAttributes, JoinHalves(found.nFileSizeHigh, found.nFileSizeLow),
                                found.ftLastWriteTime);
    if (!IsOwnNameUsable(found))
        object->SetRealName(found.cFileName);
    return object;
}

class CFindFileHandle : public CSearchHandle {
public:
    explicit CFindFileHandle(const CString& directory) : m_reader(directory) {}

    bool IsReadable() const { return m_reader.GetError() == ERROR_SUCCESS; }

    std::unique_ptr<CUnknownObject> FindNextObject() override
    {
        const WIN32_FIND_DATAW* found = m_reader.Next();
        SetError(m_reader.GetError());
        return found ? MakeObject(*found) : nullptr;
    }

private:
    CDirectoryReader m_reader;
};

} // namespace

bool ChangeDrive(char letter)
{
    if (!DriveLetterOf(RootOfDrive(letter))) {
        SetLastError(ERROR_INVALID_DRIVE);
        return false;
    }
    return _chdrive(ToUpper(letter) - 'A' + 1) == 0;
}

std::unique_ptr<CSearchHandle> ListDirectory(const CString& directory)
{
    auto search = std::make_unique<CFindFileHandle>(directory);
    if (!search->IsReadable())
        return nullptr;
    return search;
}

std::unique_ptr<CUnknownObject> FindDirectoryEntry(const CString& directory, const char* name)
{
    CDirectoryReader reader(directory, name);
    const WIN32_FIND_DATAW* found = reader.Next();
    return found ? MakeObject(*found) : nullptr;
}
