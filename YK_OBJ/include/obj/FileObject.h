#pragma once

#include "obj/UnknownObject.h"

/// What the files and directories of a local or network file system have in common.
class YK_OBJ_API CFileSystemObject : public CUnknownObject {
public:
    using CUnknownObject::CUnknownObject;

    /// Reports a failure through FileError.
    [[nodiscard]] bool SetAttribute(DWORD attributes) override;
    bool SetModifiedTime(HANDLE handle, const FILETIME& time) override;
    void FillAttributes(bool force) override;
    std::optional<FileIdentity> GetIdentity() const override;
};

/// A file. Create, Remove, Open and Close report a failure through FileError; Read and Write leave the last error.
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
