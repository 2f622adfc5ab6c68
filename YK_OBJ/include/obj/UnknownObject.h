#pragma once

#include "framework/String.h"
#include "framework/Win32.h"
#include "obj/Api.h"

#include <cstdint>
#include <optional>
#include <string>

class CYkPathNode;

/// The kind of an object. The values travel over the link; those below Directory are files.
enum class obType : uint32_t {
    File = 1,
    ImageFile = 2,
    ZipFile = 4,
    Directory = 256,
    Disk = 512,
    ImageDirectory = 2048,
    ZipDirectory = 4096,
};

/// How an object is opened. The values travel over the link.
enum class OpenMode : uint32_t {
    Read = 0,
    Write = 1,      ///< The same as Create.
    Update = 2,     ///< Writes into an existing file.
    Create = 4096,  ///< Writes a new file; fails when it exists.
    Replace = 4097, ///< Writes a file that takes the place of one of its name, if there is one.
};

/// What Create makes of a file. The values travel over the link.
enum class CreateMode : uint32_t {
    Object = 0,
    ParentsOnly = 1, ///< The directories above it, ready for Open(OpenMode::Create).
};

/// Tells files and directories apart, whatever drive letter, link or spelling they are reached through.
struct FileIdentity {
    DWORD volume;
    uint64_t index;

    auto operator<=>(const FileIdentity&) const = default;
};

/// A file, directory or drive, wherever it lives. It belongs to a path node, which gives it its full name.
///
/// The base class only remembers a name, size, time and attributes; its operations fail with ERROR_NOT_SUPPORTED.
class YK_OBJ_API CUnknownObject {
public:
    static constexpr BYTE kAttributesFilled = 1;
    static constexpr BYTE kIgnoreErrors = 2;

    CUnknownObject(const char* name, obType type);
    CUnknownObject(const CUnknownObject&) = delete;
    CUnknownObject& operator=(const CUnknownObject&) = delete;
    virtual ~CUnknownObject() = default;

    /// Creates the object on its medium; true too when it is there already.
    [[nodiscard]] virtual bool Create(CreateMode how = CreateMode::Object);
    /// Removes a file or an empty directory; of a link, the link alone.
    [[nodiscard]] virtual bool Remove();
    /// Zero when absent. A file object answers -1 when a directory has its name.
    virtual int Exists();

    /// INVALID_HANDLE_VALUE on failure. COpenObject owns such a handle.
    virtual HANDLE Open(OpenMode mode);
    /// The number of bytes read, which is 0 at the end; no number when the read failed.
    [[nodiscard]] virtual std::optional<DWORD> Read(HANDLE handle, void* buffer, DWORD count);
    /// The number of bytes written; fewer than `count` is a failure.
    [[nodiscard]] virtual DWORD Write(HANDLE handle, const void* buffer, DWORD count);
    /// Closes the handle. What was written is stored only if this answers true: containers do their writing here.
    virtual bool Close(HANDLE handle);
    /// Closes the handle of a file whose writing was given up. A container stores nothing; a disk file stays.
    virtual void Abandon(HANDLE handle) { Close(handle); }

    // These three read the medium only when nothing is cached; FillAttributes(true) reads it again.
    virtual DWORD GetAttribute();
    virtual uint64_t GetSize();
    virtual FILETIME GetModifiedTime();
    virtual void FillAttributes(bool force);
    [[nodiscard]] virtual bool SetAttribute(DWORD attributes);
    virtual bool SetModifiedTime(HANDLE handle, const FILETIME& time);

    /// Makes a directory of the file system the process's current one; other objects succeed without doing anything.
    virtual bool SetCurrent() { return true; }
    /// Makes a drive object's drive the current one; other objects succeed without doing anything.
    virtual bool SetDrive() { return true; }
    /// None for what is absent or not in the file system, and where the file system has no identities.
    virtual std::optional<FileIdentity> GetIdentity() const { return std::nullopt; }
    /// Whether this is an archive or disk image that has been opened as a container.
    virtual bool HasContainer() const;
    virtual bool IsFile() const { return m_type < obType::Directory; }

    /// Whether this is a junction or another link to a directory, which a recursive walk must not enter.
    bool IsLink();
    /// Whether this is the ".." entry of a panel's list.
    bool IsParentEntry() const;
    /// Whether the file begins with the header of a split piece.
    bool IsSplitFile();

    const char* GetName() const { return m_name; }
    /// The name as the medium spells it, where that differs from the one shown: a directory of a zip archive is shown
    /// in upper case. What is made after the object, and a path inside its container, take this one.
    virtual const char* GetStoredName() const { return GetName(); }
    /// Empty unless the name that the medium has holds characters that the code page lacks, so that GetName is a
    /// stand-in: on a disk the short name, in an archive a spelling such as "#U0444". Then it is that name.
    const std::wstring& GetRealName() const { return m_realName; }
    void SetRealName(std::wstring name) { m_realName = std::move(name); }
    /// See CYkPathNode::GetFullName.
    CString GetFullName() const;
    /// The full name of the directory that holds the object; empty for a root.
    CString GetPathName() const;
    CYkPathNode* GetPathNode() const { return m_node; }
    void SetPathNode(CYkPathNode* node) { m_node = node; }

    // The cached values as they are.
    obType Type() const { return m_type; }
    FILETIME Time() const { return m_time; }
    DWORD Attrib() const { return m_attributes; }
    uint64_t Size() const { return m_size; }
    BYTE Flags() const { return m_flags; }
    void SetType(obType type) { m_type = type; }
    void SetTime(const FILETIME& time) { m_time = time; }
    void SetAttrib(DWORD attributes) { m_attributes = attributes; }
    void SetSize(uint64_t size) { m_size = size; }
    void SetFlags(BYTE flags) { m_flags = flags; }
    /// Stores all three cached values and marks them as filled.
    void SetCachedAttributes(DWORD attributes, uint64_t size, const FILETIME& time);

    /// Whether failures on this object are kept from the user.
    bool IgnoreErrors() const { return (m_flags & kIgnoreErrors) != 0; }
    virtual void SetIgnoreErrors(bool ignore);

private:
    CString m_name;
    std::wstring m_realName;
    CYkPathNode* m_node = nullptr;
    FILETIME m_time{};
    uint64_t m_size = 0;
    obType m_type;
    DWORD m_attributes = 0;
    BYTE m_flags = 0;
};

/// Keeps an object's failures from the user for the length of a scope.
class CIgnoreErrorsScope {
public:
    explicit CIgnoreErrorsScope(CUnknownObject& object) : m_object(object), m_previous(object.IgnoreErrors())
    {
        object.SetIgnoreErrors(true);
    }
    CIgnoreErrorsScope(const CIgnoreErrorsScope&) = delete;
    CIgnoreErrorsScope& operator=(const CIgnoreErrorsScope&) = delete;
    ~CIgnoreErrorsScope() { m_object.SetIgnoreErrors(m_previous); }

private:
    CUnknownObject& m_object;
    bool m_previous;
};
