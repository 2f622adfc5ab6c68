#pragma once

#include "obj/UnknownObject.h"

/// The last error of a removal that was refused because the file is a link that the system would follow.
constexpr DWORD kErrorLinkToFile = APPLICATION_ERROR_MASK | 0x101;
/// The last error of a change of attributes that was refused because the object is a link that the system would
/// follow.
constexpr DWORD kErrorLinkAttributes = APPLICATION_ERROR_MASK | 0x102;

/// Whether the file is a link to another file, which the system follows when the file is deleted or renamed: its
/// final path, once the system has followed every link, is not its own. Wine shows a Linux symbolic link to a file
/// as a plain one, and its name may differ from that of its file in case alone. False when the system cannot tell. It
/// opens the file and its directory without access rights.
YK_OBJ_API bool IsLinkToFile(const CString& path);

/// What the files and directories of a local or network file system have in common.
class YK_OBJ_API CFileSystemObject : public CUnknownObject {
public:
    using CUnknownObject::CUnknownObject;

    /// Reports a failure through FileError. A link that the system would follow keeps its attributes, and so does what
    /// it points to: that fails with kErrorLinkAttributes.
    [[nodiscard]] bool SetAttribute(DWORD attributes) override;
    bool SetModifiedTime(HANDLE handle, const FILETIME& time) override;
    void FillAttributes(bool force) override;
    std::optional<FileIdentity> GetIdentity() const override;
};

/// A file. Create, Remove, Open and Close report a failure through FileError; Read and Write leave the last error.
/// Remove takes a link to a file away only where that leaves the file it points to; otherwise it fails with
/// kErrorLinkToFile.
class YK_OBJ_API CFileObject : public CFileSystemObject {
public:
    explicit CFileObject(const char* name) : CFileSystemObject(name, obType::File) {}

    [[nodiscard]] bool Create(CreateMode how = CreateMode::Object) override;
    [[nodiscard]] bool Remove() override;
    int Exists() override;
    HANDLE Open(OpenMode mode) override;
    std::optional<DWORD> Read(HANDLE handle, void* buffer, DWORD count) override;
    DWORD Write(HANDLE handle, const void* buffer, DWORD count) override;
    bool Close(HANDLE handle) override;
};

/// A directory. Create, which makes the missing levels above it too, and Remove only leave the last error.
class YK_OBJ_API CDirectoryObject : public CFileSystemObject {
public:
    explicit CDirectoryObject(const char* name);

    [[nodiscard]] bool Create(CreateMode how = CreateMode::Object) override;
    [[nodiscard]] bool Remove() override;
    int Exists() override;
    bool SetCurrent() override;
};

/// A drive ("C:") or a network share. It counts as existing even when it cannot be read.
class YK_OBJ_API CDiskObject : public CUnknownObject {
public:
    explicit CDiskObject(const char* name) : CUnknownObject(name, obType::Disk) {}

    [[nodiscard]] bool Create(CreateMode = CreateMode::Object) override { return true; }
    int Exists() override { return 1; }
    bool SetCurrent() override;
    bool SetDrive() override;
    std::optional<FileIdentity> GetIdentity() const override;
};
