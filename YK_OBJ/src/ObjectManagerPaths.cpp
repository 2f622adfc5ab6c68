// From the text of a path to its node.

#include "PathText.h"
#include "containers/ZipObject.h"
#include "obj/FileObject.h"
#include "obj/ObjectManager.h"
#include "obj/PathResolver.h"

#include <algorithm>

namespace {

NodeRef Refuse(DWORD error)
{
    SetLastError(error);
    return {};
}

NodeRef CheckKind(NodeRef node, PathMode mode, NodeKind kind)
{
    const bool isFile = node->Object()->IsFile();
    if (kind == NodeKind::File && !isFile)
        return Refuse(ERROR_FILE_NOT_FOUND);
    if (kind == NodeKind::Directory && isFile && !node->MakeContainer()) {
        if (mode == PathMode::Nearest)
            return NodeRef(node->GetParent());
        return Refuse(mode == PathMode::Create ? ERROR_FILE_EXISTS : ERROR_PATH_NOT_FOUND);
    }
    if (kind == NodeKind::Any && isFile && mode == PathMode::Create)
        node->MakeContainer();
    return node;
}

} // namespace

NodeRef CYkObjectManager::AddNewObject(const char* path, PathMode mode, NodeKind kind)
{
    // The whole path is checked first, so that nothing is created for one that is refused.
    const auto elements = SplitPath(path);
    if (!elements || !std::all_of(elements->begin() + 1, elements->end(), CYkPathNode::IsValidChildName))
        return Refuse(ERROR_INVALID_NAME);
    if (mode != PathMode::Nearest && JoinPath(*elements).GetLength() >= MAX_PATH)
        return Refuse(ERROR_FILENAME_EXCED_RANGE);
    if (mode == PathMode::Create && kind == NodeKind::Any && EndsWithSeparator(path))
        kind = NodeKind::Directory;

    // Unlike a local root it cannot be made at will, so it is held for the whole walk.
    const NodeRef remoteRoot = IsRemotePath(path) ? GetRemoteRoot(elements->front()) : NodeRef();
    if (IsRemotePath(path) && !remoteRoot)
        return Refuse(ERROR_PATH_NOT_FOUND);

    Position found = FindDeepest(*elements);
    if (found.depth == elements->size() || mode == PathMode::Nearest)
        return CheckKind(std::move(found.node), mode, kind);
    if (mode == PathMode::Create)
        return CreateLevels(std::move(found), *elements, kind != NodeKind::Directory);
    return Refuse(found.depth + 1 == elements->size() ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
}

NodeRef CYkObjectManager::AddNewObjectEx(const char* base, const char* path, PathMode mode, NodeKind kind)
{
    CPathResolver resolver;
    if (!resolver.Resolve(base, path))
        return Refuse(ERROR_PATH_NOT_FOUND);
    if (resolver.GetResult().GetLength() >= MAX_PATH)
        return Refuse(ERROR_FILENAME_EXCED_RANGE);
    return AddNewObject(resolver.GetResult(), mode, kind);
}

NodeRef CYkObjectManager::CreateZipFile(const char* base, const char* path, ZIP_TYPE type)
{
    // Looked at first, so that no directory is made for an archive that is refused, least of all in another archive.
    const NodeRef nearest = AddNewObjectEx(base, path, PathMode::Nearest, NodeKind::Any);
    if (!nearest)
        return {};
    if (type != ZIP_TYPE::Zip || nearest->IsClient() || nearest->GetConType() != ConstructType::FileSystem)
        return Refuse(ERROR_NOT_SUPPORTED);
    if (nearest->Object()->IsFile())
        return Refuse(ERROR_FILE_EXISTS);

    const NodeRef planned = AddNewObjectEx(base, path, PathMode::Create, NodeKind::File);
    if (!planned || !CreateZipArchive(planned->GetDisplayPath(), type))
        return {};
    NodeRef archive = AddNewObject(planned->GetDisplayPath(), PathMode::Existing, NodeKind::File);
    return archive && archive->MakeContainer() ? std::move(archive) : NodeRef();
}

NodeRef CYkObjectManager::GetRoot(const char* name)
{
    if (CYkPathNode* root = m_roots.Find(name))
        return NodeRef(root);
    NodeRef root = CYkPathNode::New(nullptr, ConstructType::FileSystem, std::make_unique<CDiskObject>(name));
    m_roots.Add(*root);
    return root;
}

/// The deepest level that the tree has already, short of the last element.
CYkObjectManager::Position CYkObjectManager::SearchForPath(const PathElements& elements)
{
    Position position{GetRoot(elements.front()), 1};
    for (; position.depth + 1 < elements.size(); ++position.depth) {
        CYkPathNode* child = position.node->FindChild(elements[position.depth]);
        if (!child)
            break;
        position.node = NodeRef(child);
    }
    return position;
}

/// Goes on as far as the medium has the elements.
CYkObjectManager::Position CYkObjectManager::Descend(Position from, const PathElements& elements)
{
    for (; from.depth < elements.size(); ++from.depth) {
        const NodeRef entry = from.node->FindEntry(elements[from.depth]);
        if (!entry)
            break;
        from.node = TransferNode(*entry);
    }
    return from;
}

CYkObjectManager::Position CYkObjectManager::FindDeepest(const PathElements& elements)
{
    // The tree may be out of date. An entry that is found below its levels proves them; otherwise all are looked up.
    Position known = SearchForPath(elements);
    const size_t knownDepth = known.depth;
    Position found = Descend(std::move(known), elements);
    if (found.depth > knownDepth || knownDepth == 1)
        return found;
    return Descend({GetRoot(elements.front()), 1}, elements);
}

NodeRef CYkObjectManager::CreateLevels(Position from, const PathElements& elements, bool lastIsFile)
{
    NodeRef node = std::move(from.node);
    for (size_t depth = from.depth; depth < elements.size(); ++depth) {
        const bool isFile = lastIsFile && depth + 1 == elements.size();
        NodeRef child = node->NewChildObject(elements[depth], isFile);
        if (!child || isFile)
            return child;
        if (!child->Object()->Create())
            return {};
        // The medium may have changed the name; an archive has the directory only once a file is in it.
        const NodeRef created = node->FindEntry(elements[depth]);
        node = TransferNode(created ? *created : *child);
    }
    return node;
}
