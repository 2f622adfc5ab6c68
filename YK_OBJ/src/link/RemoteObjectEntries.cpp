// How proxies come from the other PC, and are given back.

#include "link/RemoteObject.h"

#include "PathText.h"
#include "obj/PathNode.h"
#include "obj/link/LinkErrors.h"

#include <cstring>

namespace {

bool IsPlainEntry(const NodeRecord& record)
{
    // A name outside the other PC's code page has question marks. It is shown, although nothing can be done with it.
    std::string name = record.name.Str();
    std::ranges::replace(name, '?', '_');
    return record.type != obType::Disk && name.size() < MAX_PATH && name.size() == std::strlen(name.c_str()) &&
           CYkPathNode::IsValidChildName(name.c_str());
}

bool IsParentEntry(const NodeRecord& record)
{
    return record.type == obType::Directory && record.name == "..";
}

/// One without the mark would take the place of a drive of this PC.
bool IsRoot(const NodeRecord& record)
{
    return record.type == obType::Disk && IsRemotePath(record.name) &&
           SplitPath(record.name) == PathElements{record.name};
}

class CRemoteSearch : public CSearchHandle {
public:
    explicit CRemoteSearch(RemoteObjects entries) : m_entries(std::move(entries)) {}

    std::unique_ptr<CUnknownObject> FindNextObject() override
    {
        return m_next < m_entries.size() ? std::move(m_entries[m_next++]) : nullptr;
    }

private:
    RemoteObjects m_entries;
    size_t m_next = 0;
};

} // namespace

/// Keeps a node or a list on the other PC. The entries of a list share one, and so go back with a single request.
class CRemoteObject::CLease {
public:
    CLease(std::shared_ptr<CLinkClient> client, std::initializer_list<CLinkOpPacket> releases)
        : m_client(std::move(client)), m_releases(releases)
    {
    }
    CLease(const CLease&) = delete;
    CLease& operator=(const CLease&) = delete;

    ~CLease()
    {
        for (const CLinkOpPacket& release : m_releases)
            m_client->Release(release);
    }

private:
    std::shared_ptr<CLinkClient> m_client;
    std::vector<CLinkOpPacket> m_releases;
};

CRemoteObject::CRemoteObject(std::shared_ptr<CLinkClient> client, const NodeRecord& record,
                             std::shared_ptr<CLease> listLease)
    : CUnknownObject(record.name, record.type), m_client(std::move(client)), m_lease(std::move(listLease)),
      m_nodeId(record.node), m_objectId(record.object), m_isListed(m_lease != nullptr)
{
    SetCachedAttributes(record.attributes, record.size, record.time);
    if (!m_isListed)
        LeaseNode();
}

void CRemoteObject::LeaseNode()
{
    m_lease.reset(
        new CLease(m_client, {{m_nodeId, LinkOperation::ClearServedMark}, {m_nodeId, LinkOperation::DeleteNode}}));
    m_isListed = false;
}

CRemoteObject* CRemoteObject::Of(const CYkPathNode& node)
{
    return node.IsClient() ? dynamic_cast<CRemoteObject*>(node.Object()) : nullptr;
}

RemoteObjects CRemoteObject::Adopt(const std::shared_ptr<CLinkClient>& client, const CLinkListPacket& list,
                                   ListForm form)
{
    std::shared_ptr<CLease> lease;
    if (form == ListForm::OperationArray)
        lease.reset(new CLease(client, {{0, LinkOperation::DeleteOperationList, list.list}}));
    else if (form == ListForm::PanelList && !list.nodes.empty())
        lease.reset(new CLease(client, {{0, LinkOperation::DeletePanelList, list.list}}));
    RemoteObjects objects;
    for (const NodeRecord& record : list.nodes)
        objects.emplace_back(new CRemoteObject(client, record, lease));
    return objects;
}

RemoteObjects CRemoteObject::GetCurrentPath(const std::shared_ptr<CLinkClient>& client)
{
    const auto list = client->GetCurrentPathData();
    if (!list)
        return {};
    RemoteObjects levels = Adopt(client, *list, ListForm::Nodes);
    const auto& records = list->nodes;
    if (!records.empty() && records.size() < MAX_PATH && IsRoot(records.front()) &&
        std::all_of(records.begin() + 1, records.end(), IsPlainEntry))
        return levels;
    SetLastError(kErrorLinkBadAnswer);
    return {};
}

/// A name like "..\X" would lead a copy out of its destination, so a list that has one is refused whole.
std::optional<RemoteObjects> CRemoteObject::AdoptEntries(const std::optional<CLinkListPacket>& list,
                                                         ListForm form) const
{
    if (!list)
        return std::nullopt;
    RemoteObjects entries = Adopt(m_client, *list, form);
    std::span records(list->nodes);
    if (form == ListForm::PanelList && Type() != obType::Disk && !records.empty() && ::IsParentEntry(records.front()))
        records = records.subspan(1);
    if (std::ranges::all_of(records, IsPlainEntry))
        return entries;
    SetLastError(kErrorLinkBadAnswer);
    return std::nullopt;
}

std::optional<RemoteObjects> CRemoteObject::GetPanelList()
{
    return AdoptEntries(m_client->GetPanelList(m_nodeId), ListForm::PanelList);
}

std::optional<RemoteObjects> CRemoteObject::GetListForOperation(const char* masks)
{
    // This ends a walk even if the other PC makes up one directory below another.
    if (GetFullName().IsEmpty())
        return std::nullopt;
    return AdoptEntries(m_client->GetRemoteListForOperation(m_nodeId, masks), ListForm::OperationArray);
}

std::unique_ptr<CSearchHandle> CRemoteObject::OpenSearch()
{
    auto entries = GetListForOperation(nullptr);
    return entries ? std::make_unique<CRemoteSearch>(std::move(*entries)) : nullptr;
}

std::unique_ptr<CRemoteObject> CRemoteObject::NewChild(const char* name, bool isFile)
{
    const auto record = m_client->RemoteNewChildObject(m_nodeId, name, isFile);
    if (!record)
        return nullptr;
    std::unique_ptr<CRemoteObject> child(new CRemoteObject(m_client, *record, nullptr));
    if (IsPlainEntry(*record))
        return child;
    SetLastError(kErrorLinkBadAnswer);
    return nullptr;
}

/// There is no request for one entry, and the whole list may be long: a file of that name knows what is there.
std::unique_ptr<CRemoteObject> CRemoteObject::FindEntry(const char* name)
{
    auto file = NewChild(name, true);
    if (!file)
        return nullptr;
    const int exists = file->Exists();
    if (exists < 0)
        return NewChild(name, false);
    if (exists > 0)
        return file;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

void CRemoteObject::Transfer()
{
    if (m_isListed && m_client->TransferNode(m_nodeId))
        LeaseNode();
}
