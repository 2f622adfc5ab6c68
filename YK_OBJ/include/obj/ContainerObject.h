#pragma once

#include "obj/SearchHandle.h"

#include <memory>

/// A file that is seen as a tree of objects: a zip archive or a disk image.
///
/// The nodes of one file share one container, which outlives every object and search that it made. The file is closed
/// between operations and may be changed or replaced meanwhile. A container shows no message: a failure sets the
/// thread's last error. A `directory` is a path inside the container, as CYkPathNode::GetSubPath gives it.
class YK_OBJ_API CContainerObject {
public:
    explicit CContainerObject(const char* path) : m_path(path) {}
    CContainerObject(const CContainerObject&) = delete;
    CContainerObject& operator=(const CContainerObject&) = delete;
    virtual ~CContainerObject() = default;

    /// Lets go of the file after an operation.
    virtual bool TempClose() = 0;
    /// Takes the file back before an operation.
    virtual bool ReOpen() = 0;
    virtual bool bIsZip() const { return false; }
    virtual bool bIsImage() const { return false; }
    /// Called before a pane lists one of the container's directories.
    virtual void ReFresh() {}

    /// While saving is deferred, a container may keep written entries from its file for a while, to write them with
    /// others: an entry is safe in the file only once HasUnsaved answers false.
    virtual void DeferSaving(bool /*defer*/) {}
    /// Writes all that the file lacks. False when that fails, or when some of it was lost meanwhile.
    virtual bool Save() { return true; }
    virtual bool HasUnsaved() const { return false; }
    /// Waits until what is saved is on the disk, as before the sources of its entries are removed.
    virtual bool Flush() { return true; }

    /// Starts a listing, whose FindNextObject gives the first entry and the others. Null when `directory` cannot be
    /// read, which is not the same as empty.
    virtual std::unique_ptr<CSearchHandle> FindFirstObject(const char* directory) = 0;
    /// The entry of exactly this name, compared literally but for case; null when there is none.
    virtual std::unique_ptr<CUnknownObject> FindObject(const char* directory, const char* name) = 0;
    /// An object for a name that FindObject did not find. Nothing is written yet.
    virtual std::unique_ptr<CUnknownObject> CreateNewObject(const char* directory, const char* name, bool isFile) = 0;

    const CString& GetPath() const { return m_path; }
    /// Whether `path` is the container's file, whatever the case of its letters.
    bool CompareName(const char* path) const { return m_path.CompareNoCase(path) == 0; }

private:
    CString m_path;
};

/// One kind of container, as the object manager knows it.
struct ContainerFormat {
    /// Whether the file is of this kind. Shows no message.
    bool (*recognise)(const char* path);
    /// The container of a recognised file; null when it cannot be opened.
    std::unique_ptr<CContainerObject> (*open)(const char* path, bool readOnly);
};
