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

void DescribeDrive(CString root, CDirInfo& info)
{
    if (!root.EndsWith("\\"))
        root += '\\';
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

void CDirInfo::Fill(const CString& directory, const ObjectCounts* knownCounts)
{
    path = directory;
    descriptionFile = CFileName(path, kDescriptionName).Name();
    description = ReadDescription(descriptionFile);
    memory.dwLength = sizeof memory;
    GlobalMemoryStatusEx(&memory);
    counts = knownCounts ? *knownCounts : CountEntries(path);

    volumeLabel.Empty();
    serialNumber = 0;
    if (char root[MAX_PATH]; CFileName(path).ReturnRoot(root))
        DescribeDrive(root, *this);
}
