/*
 * Builds the data for dragging files out of a panel and finds the objects for files dropped on
 * one. DragFiles offers the plain list of names and, when the shell can resolve every name, the
 * shell's item lists too. BuildShellIdListArray packs those from what ParsePaths returns, with the
 * folder first.
 */
#include "listing/DragData.h"

#include "framework/DragDrop.h"
#include "framework/Path.h"
#include "framework/RegKey.h"
#include "obj/ObjectManager.h"

#include <shlobj.h>

namespace {

constexpr const char* kShellFoldersKey = "Software\\Microsoft\\WINDOWS\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kDesktop = "Desktop";
constexpr int kClickSlack = 3;

CString GetDesktopPath()
{
    if (const auto stored = CRegKey::Open(HKEY_CURRENT_USER, kShellFoldersKey).ReadString(kDesktop))
        return *stored;
    return WithBackslash(WindowsFolder()) + kDesktop;
}

/// The item-identifier list of a name in a folder, with its terminator; empty when the folder does not know it.
Bytes ParseName(IShellFolder& folder, const CString& name)
{
    UniqueHandle<LPITEMIDLIST, ::ILFree> list;
    if (FAILED(folder.ParseDisplayName(nullptr, nullptr, ToWide(name).data(), nullptr, list.Put(), nullptr)))
        return {};
    const auto* start = reinterpret_cast<const BYTE*>(list.Get());
    // Copies the bytes, because `list` frees the shell's memory on return.
    return Bytes(start, start + ILGetSize(list.Get()));
}

/// The list of the folder, then those of the files; none at all unless the shell knows every one.
std::vector<Bytes> ParsePaths(const std::vector<CString>& paths)
{
    UniqueInterface<IShellFolder> desktop;
    if (paths.empty() || FAILED(SHGetDesktopFolder(desktop.Put())))
        return {};

    // The first path's folder stands for all. It keeps its backslash, so for C:\Work\a.txt it is 8
    // characters long and Mid(8) leaves a.txt.
    const CString folderPath = WithoutLastElement(paths.front());
    std::vector<Bytes> lists = {Bytes(sizeof(USHORT))}; // the desktop's list is a bare terminator
    // Stays null for the desktop, whose own interface then parses the names.
    UniqueInterface<IShellFolder> folder;
    if (!EqualsNoCase(folderPath, GetDesktopPath() + '\\')) {
        lists.front() = ParseName(*desktop.Get(), folderPath);
        const auto* list = reinterpret_cast<const ITEMIDLIST*>(lists.front().data());
        if (lists.front().empty() || FAILED(desktop.Get()->BindToObject(list, nullptr, IID_PPV_ARGS(folder.Put()))))
            return {};
    }
    for (const CString& path : paths) {
        lists.push_back(ParseName(folder ? *folder.Get() : *desktop.Get(), path.Mid(folderPath.GetLength())));
        if (lists.back().empty())
            return {};
    }
    return lists;
}

} // namespace

bool IsDragDistance(CSize distance)
{
    // A move of 3 pixels across and 3 down is still a click; 4 in either direction is a drag.
    return std::abs(distance.cx) > kClickSlack || std::abs(distance.cy) > kClickSlack;
}

void DragFiles(const std::vector<CString>& paths)
{
    COleDataSource source;
    source.SetData(CF_HDROP, BuildDropFileList(paths));
    if (Bytes lists = BuildShellIdListArray(paths); !lists.empty())
        source.SetData(RegisterClipboardFormat(CFSTR_SHELLIDLIST), std::move(lists));
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

COperationArray FindDroppedObjects(const std::vector<CString>& paths)
{
    COperationArray objects;
    for (const CString& path : paths) {
        if (const NodeRef node = GetObjectManager()->AddNewObject(path, PathMode::Existing, NodeKind::Any))
            objects.Add(node.Get());
    }
    return objects;
}

Bytes BuildDropFileList(const std::vector<CString>& paths)
{
    Bytes data;
    if (paths.empty())
        return data;
    ByteWriter writer(data);
    // After the offset of the names come a point and two flags, all zero.
    writer.WriteU32(sizeof(DROPFILES)).Fill(sizeof(DROPFILES) - sizeof(DWORD));
    for (const CString& path : paths)
        writer.WriteBytes(AsBytes(path.View())).WriteU8(0);
    // A second zero ends the list: two names of 4 characters take 4 + 1 + 4 + 1 + 1 = 11 bytes
    // after the header.
    writer.WriteU8(0);
    return data;
}

Bytes BuildShellIdListArray(const std::vector<CString>& paths)
{
    Bytes data;
    const std::vector<Bytes> lists = ParsePaths(paths);
    if (lists.empty())
        return data;
    ByteWriter writer(data);
    // The count leaves out the folder, though its list has an offset as well.
    writer.WriteU32(static_cast<uint32_t>(paths.size()));
    // Offsets count from the start of the data. Two files make 3 lists, so the folder's begins at
    // 4 * (1 + 3) = 16; if it is 30 bytes long, the first file's begins at 46.
    size_t offset = sizeof(uint32_t) * (1 + lists.size());
    for (const Bytes& list : lists) {
        writer.WriteU32(static_cast<uint32_t>(offset));
        offset += list.size();
    }
    for (const Bytes& list : lists)
        writer.WriteBytes(list);
    return data;
}
