#pragma once

#include "obj/NodeRef.h"
#include "obj/UnknownObject.h"

#include <memory>
#include <string>
#include <unordered_map>

class CContainerObject;
class CFilter;
class CInputLook;
class COperationArray;
class CPanelList;
class CSearchHandle;

/// Where a node's object lives. An archive or image file itself lives in the file system.
enum class ConstructType : uint8_t { None = 0, FileSystem = 1, Zip = 2, Image = 3 };

/// How many files and directories there are, and the bytes of the files.
struct ObjectCounts {
    uint64_t files = 0;
    uint64_t bytes = 0;
    uint64_t directories = 0;

    void Add(CUnknownObject& object)
    {
        if (object.IsFile()) {
            ++files;
            bytes += object.GetSize();
        } else {
            ++directories;
        }
    }
};

/// What CYkPathNode::GetChildrenSize adds up.
struct SizeTotals {
    ObjectCounts all;
    ObjectCounts filtered; ///< What the filter accepts; untouched without a filter.
};

enum class CountResult { Done, Cancelled };

/// Nodes by name, ignoring case. It does not own them.
class YK_OBJ_API CNodeIndex {
public:
    CYkPathNode* Find(const char* name) const;
    /// Adds the node in place of any other of its name.
    void Add(CYkPathNode& node);
    /// Does nothing when the name has gone to another node.
    void Remove(const CYkPathNode& node);
    size_t GetCount() const { return m_nodes.size(); }

private:
    std::unordered_map<std::string, CYkPathNode*> m_nodes;
};

/// One object's place in the tree of paths. It lives while a NodeRef or NodeHold lies on it or below it.
///
/// Every node knows its parent, but only those that were resolved by path or entered (CYkObjectManager) are among
/// the parent's children and are shared. A listing makes nodes of its own, so one path can have several nodes.
/// All of this belongs to the user-interface thread.
class YK_OBJ_API CYkPathNode {
public:
    /// A new node for `object` below `parent`, or a root without one.
    static NodeRef New(CYkPathNode* parent, ConstructType type, std::unique_ptr<CUnknownObject> object);
    /// Whether a name is one plain path element: not empty, "." or "..", without separator, colon or wildcard.
    static bool IsValidChildName(const char* name);

    CYkPathNode(const CYkPathNode&) = delete;
    CYkPathNode& operator=(const CYkPathNode&) = delete;

    /// The node's object; never null.
    CUnknownObject* Object() const { return m_object.get(); }
    const char* GetName() const { return m_object->GetName(); }
    /// Replaces the object by another of the same name.
    void AttachUnknown(std::unique_ptr<CUnknownObject> object);
    ConstructType GetConType() const { return m_type; }
    /// Whether the node stands for one of the linked PC.
    bool IsClient() const { return m_client; }
    void SetClient(bool client) { m_client = client; }
    /// Whether it does, and the connection that it came over has ended.
    bool IsCutOff() const;
    /// Whether the object was removed from its medium through this node.
    bool IsDeleted() const { return m_deleted; }
    void SetDeleted(bool deleted = true) { m_deleted = deleted; }

    CYkPathNode* GetParent() const { return m_parent; }
    /// The shared child of this name, without a look at the medium.
    CYkPathNode* FindChild(const char* name) const;
    size_t GetChildCount() const { return m_children ? m_children->GetCount() : 0; }
    /// The references on this node and below it.
    size_t GetUsageCount() const { return m_usageCount; }
    /// Whether no pane and no operation holds this node or one below it.
    bool CanDelete() const { return m_paneCount == 0 && m_operationCount == 0; }

    /// The path, without a backslash at its end ("C:" for a drive). For a path on a disk, empty when it has MAX_PATH
    /// characters or more, which the user is told unless the object ignores errors; inside a container, whatever its
    /// length, since no system call is given it.
    CString GetFullName() const;
    /// The path however long it is, and without a message: for display.
    CString GetDisplayPath() const;
    /// The path inside the nearest container, with a backslash at its end; empty for the container's own node.
    CString GetSubPath() const;
    /// Whether both nodes stand for one file or directory: by path without case, or by identity.
    bool IsSameAs(const CYkPathNode& other) const;
    /// Makes a directory of the file system the current one. Other nodes succeed without doing anything.
    bool SetCurrent();

    /// The nearest container from this node up.
    CContainerObject* GetContainer() const;
    bool HasContainer() const { return m_container != nullptr; }
    /// Opens the node's file as a container, if it is one.
    bool MakeContainer();
    bool IsZipOrImage();

    /// A new node for the existing entry of exactly this name, ignoring case; empty when there is none.
    NodeRef FindEntry(const char* name);
    /// A new node for an object that is about to be created or replaced. Nothing is written. Empty, with the last
    /// error set, for a name that is not valid and below a plain file.
    NodeRef NewChildObject(const char* name, bool isFile);

    // A listing that fails answers false with the last error set, and keeps the entries that it did get.

    /// Fills a pane's list: the ".." entry unless this is a root, then the entries in the medium's order.
    bool GetPanelList(CPanelList& list);
    /// Fills the list with the directories, and with the files that match `masks` if there are any.
    [[nodiscard]] bool GetListForOperation(COperationArray& list, const char* masks = nullptr);
    /// Adds the entries of this directory alone; the medium's "." and ".." count as directories.
    bool CountFilesAndDirs(ObjectCounts& counts);
    /// Adds this object and everything below it, without entering links or containers. A cancellable count stops
    /// once it finds a key or a mouse button waiting in the message queue, at which it looks every few milliseconds.
    CountResult GetChildrenSize(SizeTotals& totals, bool cancellable, const CFilter* filter = nullptr);

private:
    friend class CNodeSearch;
    friend class CYkObjectManager;
    friend class NodeHold;
    friend class NodeRef;

    CYkPathNode(CYkPathNode* parent, ConstructType type, std::unique_ptr<CUnknownObject> object);
    ~CYkPathNode();

    // Each counts on this node and on all its ancestors.
    void IncrementRef();
    void DecrementRef();
    void SetDelFlagOn(DelFlag flag);
    void SetDelFlagOff(DelFlag flag);

    void AddChild(CYkPathNode& child);
    void RemoveChild(const CYkPathNode& child);
    /// Empty unless this is a file in this PC's file system.
    CString GetLocalFileName() const;
    /// Whether there can be entries below this node; opens an archive or image to find out.
    bool CanHoldEntries();
    NodeRef NewEntryNode(std::unique_ptr<CUnknownObject> object);
    std::unique_ptr<CSearchHandle> OpenSearch();
    /// GetChildrenSize, which looks for input with `look` unless that is null.
    CountResult AddChildrenSize(SizeTotals& totals, CInputLook* look, const CFilter* filter);

    CYkPathNode* m_parent;
    std::shared_ptr<CContainerObject> m_container;
    std::unique_ptr<CUnknownObject> m_object;
    std::unique_ptr<CNodeIndex> m_children; // Made on demand: most nodes are listed files.
    uint32_t m_usageCount = 0;
    uint32_t m_paneCount = 0;
    uint32_t m_operationCount = 0;
    ConstructType m_type;
    bool m_deleted = false;
    bool m_client = false;
    bool m_shared = false; // Whether it was ever among its parent's children.
};
