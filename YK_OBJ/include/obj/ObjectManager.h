#pragma once

#include "obj/ContainerObject.h"
#include "obj/PathNode.h"
#include "zip/ZipType.h"

#include <memory>
#include <vector>

class CLinkClient;

/// What resolving a path does about the levels that do not exist.
enum class PathMode {
    Existing, ///< Fails. Nothing is created.
    Nearest,  ///< Answers the deepest level that does exist, which is at least the root. Nothing is created.
    Create,   ///< Creates the directories on the medium. A file gets its node only, for the caller to create.
};

/// What the last element of a path must be.
enum class NodeKind {
    /// With PathMode::Create this names a destination: a missing last element is a file, unless a backslash follows
    /// it, and an existing archive or disk image is opened, so that it receives the files.
    Any,
    Directory, ///< A directory, a root, or a file that opens as a container.
    File,
};

/// The tree of path nodes, the open containers and searches, and the results of the last file search.
class YK_OBJ_API CYkObjectManager {
public:
    CYkObjectManager(const CYkObjectManager&) = delete;
    CYkObjectManager& operator=(const CYkObjectManager&) = delete;

    /// The shared node of a full path, as the medium has it now; a root is never checked. Empty, with the last error
    /// set, when there is none of that kind, and for a path with a wildcard or of MAX_PATH characters or more.
    NodeRef AddNewObject(const char* path, PathMode mode, NodeKind kind);
    /// The same for a path that may be relative to the directory `base`.
    NodeRef AddNewObjectEx(const char* base, const char* path, PathMode mode, NodeKind kind);
    /// Creates an empty archive, and the directories above it, and answers its node with the container opened.
    /// Empty, with the last error set, when that fails; an existing file is never replaced.
    NodeRef CreateZipFile(const char* base, const char* path, ZIP_TYPE type);
    /// The shared node for a listed one that a pane enters: that node itself, unless its path has one already.
    NodeRef TransferNode(CYkPathNode& node);

    /// The connection to the linked PC; null while there is none. Replacing it cuts the nodes of the old one off.
    void SetRemote(std::shared_ptr<CLinkClient> remote);
    std::shared_ptr<CLinkClient> GetRemote() const { return m_remote; }
    /// The node of the linked PC's current directory. Empty, with the last error set, when it cannot be had.
    NodeRef GetRemoteNode();

    /// The full paths that the last file search handed over.
    std::vector<CString>& GetResultArray() { return m_results; }
    /// Appends the nodes of those results that are files and still exist.
    void GetResultsList(COperationArray& list);

    /// Makes another kind of file open as a container.
    void AddContainerFormat(const ContainerFormat& format) { m_formats.push_back(format); }

    size_t GetRootCount() const { return m_roots.GetCount(); }
    size_t GetContainerCount() const;
    size_t GetHandleCount() const { return m_handles.size(); }

private:
    friend class CNodeSearch;
    friend class CYkPathNode;
    friend class NodeHold;
    friend class NodeRef;
    friend YK_OBJ_API CYkObjectManager* GetObjectManager();

    /// How far along a path's elements a walk has come.
    struct Position {
        NodeRef node;
        size_t depth = 0;
    };

    CYkObjectManager();

    /// Frees the node, and then its ancestors, as far as nothing keeps them.
    void DeleteObject(CYkPathNode* node);
    NodeRef GetRoot(const char* name);
    NodeRef GetRemoteRoot(const char* name);
    NodeRef FindLiveRoot(const char* name) const;
    Position SearchForPath(const std::vector<CString>& elements);
    Position Descend(Position from, const std::vector<CString>& elements);
    Position FindDeepest(const std::vector<CString>& elements);
    NodeRef CreateLevels(Position from, const std::vector<CString>& elements, bool lastIsFile);

    const ContainerFormat* FindContainerFormat(const char* path) const;
    std::shared_ptr<CContainerObject> OpenContainer(const char* path, bool readOnly);
    CSearchHandle* AddHandle(std::unique_ptr<CSearchHandle> handle);
    void CloseHandle(const CSearchHandle* handle);

    CNodeIndex m_roots;
    std::vector<ContainerFormat> m_formats;
    std::vector<std::weak_ptr<CContainerObject>> m_containers; // The nodes own them.
    std::vector<std::unique_ptr<CSearchHandle>> m_handles;
    std::vector<CString> m_results;
    std::shared_ptr<CLinkClient> m_remote;
};

/// The one object manager.
YK_OBJ_API CYkObjectManager* GetObjectManager();
