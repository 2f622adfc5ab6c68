#include "frame/BatchFiles.h"

#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/Path.h"
#include "resources/ProgramIds.h"

namespace {

CString EnteringShare(const CString& commands, CString share)
{
    share.Replace("%", "%%");
    return FormatText("@pushd \"%s\"\r\n@if errorlevel 1 exit 1\r\n%s\r\n@popd", share, commands);
}

/// A character that the OEM code page lacks would become a similar one or a wildcard, and so name other files.
std::string ToOem(const CString& text)
{
    std::string oem(text.Str());
    CharToOemBuff(text, oem.data(), text.GetLength());
    std::string back(oem);
    OemToCharBuff(oem.c_str(), back.data(), text.GetLength());
    if (text != back)
        throw CException(LoadText(IDS_COMMAND_NOT_OEM));
    return oem;
}

} // namespace

CBatchFiles::~CBatchFiles()
{
    for (const CString& path : m_paths)
        DeleteFile(path);
}

CString CBatchFiles::Write(const CString& commands, const CString& directory)
{
    const std::string bytes =
        ToOem(IsRefusedDirectory(directory) ? EnteringShare(commands, directory) : commands) + "\r\n";

    CString path;
    UniqueFile file;
    do {
        path = TemporaryFolder() + FormatText(IDS_BATCH_FILE_NAME, GetCurrentProcessId(), ++m_lastNumber);
        file.Reset(CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    } while (!file && GetLastError() == ERROR_FILE_EXISTS);
    if (!file)
        throw CFileException(CFileException::Action::Create, path, GetLastError());
    m_paths.push_back(path);

    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        throw CFileException(CFileException::Action::Write, path, GetLastError());
    return path;
}
