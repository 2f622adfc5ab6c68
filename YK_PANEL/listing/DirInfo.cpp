/*
 * Fills a record about a directory, its drive and the machine. Fill sets the members in an order
 * that matters, as later ones build on earlier ones: the path gives the description file's name,
 * and that name gives the text.
 */
#include "listing/DirInfo.h"

#include "framework/Handle.h"
#include "obj/ObjectManager.h"
#include "util/FileName.h"

namespace {

constexpr const char* kDescriptionName = "dirinfo";
constexpr DWORD kMaxDescription = 1023;

CString ReadDescription(const char* path)
{
    const UniqueFile file(
        CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    // The buffer has one zero byte more than ReadFile may fill, so the text is terminated even
    // when the file is longer than 1023 bytes.
    char text[kMaxDescription + 1] = {};
    DWORD length = 0;
    return file && ReadFile(file.Get(), text, kMaxDescription, &length, nullptr) ? text : "";
}

ObjectCounts CountEntries(const char* path)
{
    ObjectCounts counts;
    if (const NodeRef node = GetObjectManager()->AddNewObject(path, PathMode::Existing, NodeKind::Directory))
        node->CountFilesAndDirs(counts);
    return counts;
}

void DescribeDrive(const CString& root, CDirInfo& info)
{
    ULARGE_INTEGER available;
    ULARGE_INTEGER total;
    if (GetDiskFreeSpaceEx(root, &available, &total, nullptr)) {
        info.driveBytes = total.QuadPart;
        info.freeBytes = available.QuadPart;
    }
    char label[MAX_PATH + 1];
    if (GetVolumeInformation(root, label, sizeof label, &info.serialNumber, nullptr, nullptr, nullptr, 0))
        info.volumeLabel = label;
}

} // namespace

CString DriveOf(const char* path)
{
    char root[MAX_PATH];
    return CFileName(path).ReturnRoot(root) ? CString(root).TrimRight("\\") : CString();
}

void CDirInfo::Fill(const CString& directory, const ObjectCounts* knownCounts)
{
    path = directory;
    descriptionFile = CFileName(path, kDescriptionName).Name();
    description = ReadDescription(descriptionFile);
    // GlobalMemoryStatusEx fails unless the size is set first.
    memory.dwLength = sizeof memory;
    GlobalMemoryStatusEx(&memory);
    counts = knownCounts ? *knownCounts : CountEntries(path);

    // DescribeDrive sets these two only on success, so those of the previous directory are cleared
    // first.
    volumeLabel.Empty();
    serialNumber = 0;
    // DriveOf gives "C:", but the volume query needs the root with its backslash.
    if (const CString drive = DriveOf(path); !drive.IsEmpty())
        DescribeDrive(drive + '\\', *this);
}
