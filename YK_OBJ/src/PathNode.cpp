#include "obj/PathNode.h"

#include "framework/WinApp.h"
#include "link/RemoteObject.h"
#include "obj/ObjectManager.h"
#include "resources/PathIds.h"

#include <cstring>

CYkPathNode* CNodeIndex::Find(const char* name) const
{
    const auto found = m_nodes.find(ToUpper(name).Str());
    return found != m_nodes.end() ? found->second : nullptr;
}

void CNodeIndex::Add(CYkPathNode& node)
{
    m_nodes[ToUpper(node.GetName()).Str()] = &node;
}

void CNodeIndex::Remove(const CYkPathNode& node)
{
    const auto found = m_nodes.find(ToUpper(node.GetName()).Str());
    if (found != m_nodes.end() && found->second == &node)
        m_nodes.erase(found);
}

NodeRef CYkPathNode::New(CYkPathNode* parent, ConstructType type, std::unique_ptr<CUnknownObject> object)
{
    return NodeRef(new CYkPathNode(parent, type, std::move(object)));
}

CYkPathNode::CYkPathNode(CYkPathNode* parent, ConstructType type, std::unique_ptr<CUnknownObject> object)
    : m_parent(parent), m_type(type), m_client(parent && parent->m_client)
{
    AttachUnknown(std::move(object));
}

CYkPathNode::~CYkPathNode() = default;

bool CYkPathNode::IsValidChildName(const char* name)
{
    // The system drops dots and blanks from the end of a name, and its searches take < > and " for wildcards.
    if (name[std::strspn(name, ". ")] == '\0')
        return false;
    for (; *name; name = CharNextA(name)) {
        if (std::strchr("\\/:*?<>\"", *name))
            return false;
    }
    return true;
}

void CYkPathNode::AttachUnknown(std::unique_ptr<CUnknownObject> object)
{
    m_object = std::move(object);
    m_object->SetPathNode(this);
}

bool CYkPathNode::IsCutOff() const
{
    const CRemoteObject* remote = CRemoteObject::Of(*this);
    return remote && !remote->IsConnected();
}

CYkPathNode* CYkPathNode::FindChild(const char* name) const
{
    return m_children ? m_children->Find(name) : nullptr;
}

void CYkPathNode::AddChild(CYkPathNode& child)
{
    if (!m_children)
        m_children = std::make_unique<CNodeIndex>();
    m_children->Add(child);
    child.m_shared = true;
}

void CYkPathNode::RemoveChild(const CYkPathNode& child)
{
    if (child.m_shared)
        m_children->Remove(child);
}

void CYkPathNode::IncrementRef()
{
    for (CYkPathNode* node = this; node; node = node->m_parent)
        ++node->m_usageCount;
}

void CYkPathNode::DecrementRef()
{
    for (CYkPathNode* node = this; node; node = node->m_parent)
        --node->m_usageCount;
}

void CYkPathNode::SetDelFlagOn(DelFlag flag)
{
    for (CYkPathNode* node = this; node; node = node->m_parent)
        ++(flag == DelFlag::Pane ? node->m_paneCount : node->m_operationCount);
}

void CYkPathNode::SetDelFlagOff(DelFlag flag)
{
    for (CYkPathNode* node = this; node; node = node->m_parent)
        --(flag == DelFlag::Pane ? node->m_paneCount : node->m_operationCount);
}

CString CYkPathNode::GetDisplayPath() const
{
    if (!m_parent)
        return GetName();
    CString path = m_parent->GetDisplayPath();
    path += '\\';
    path += GetName();
    return path;
}

CString CYkPathNode::GetFullName() const
{
    CString path = GetDisplayPath();
    // An entry of an archive or a disk image is reached through its container, so only a path on a disk must fit.
    if (path.GetLength() < MAX_PATH || (m_type != ConstructType::FileSystem && m_parent))
        return path;
    if (m_parent && !m_object->IgnoreErrors())
        AfxMessageBox(FormatText(IDS_PATH_TOO_LONG, m_parent->GetDisplayPath(), GetName()), MB_OK | MB_ICONEXCLAMATION);
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return {};
}

CString CYkPathNode::GetSubPath() const
{
    if (m_type == ConstructType::FileSystem || !m_parent)
        return {};
    return m_parent->GetSubPath() + m_object->GetStoredName() + '\\';
}

bool CYkPathNode::IsSameAs(const CYkPathNode& other) const
{
    if (this == &other)
        return true;
    if (const auto identity = m_object->GetIdentity()) {
        if (const auto otherIdentity = other.m_object->GetIdentity())
            return identity == otherIdentity;
    }
    if (!EqualsNoCase(GetName(), other.GetName()))
        return false;
    return m_parent && other.m_parent ? m_parent->IsSameAs(*other.m_parent) : m_parent == other.m_parent;
}

bool CYkPathNode::SetCurrent()
{
    return m_client || m_type != ConstructType::FileSystem || m_object->IsFile() || m_object->SetCurrent();
}

CContainerObject* CYkPathNode::GetContainer() const
{
    const CYkPathNode* node = this;
    while (!node->m_container && node->m_parent)
        node = node->m_parent;
    return node->m_container.get();
}

CString CYkPathNode::GetLocalFileName() const
{
    return !m_client && m_type == ConstructType::FileSystem && m_object->IsFile() ? GetFullName() : CString();
}

bool CYkPathNode::MakeContainer()
{
    if (m_container)
        return true;
    const CString path = GetLocalFileName();
    if (path.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    m_container = GetObjectManager()->OpenContainer(path, m_object->GetAttribute() & FILE_ATTRIBUTE_READONLY);
    return HasContainer();
}

bool CYkPathNode::IsZipOrImage()
{
    const CString path = GetLocalFileName();
    if (path.IsEmpty())
        return false;
    m_object->FillAttributes(true);
    return GetObjectManager()->FindContainerFormat(path) != nullptr;
}
