#include "obj/link/LinkClient.h"

#include "PathText.h"
#include "obj/link/LinkErrors.h"

#include <utility>

namespace {

std::nullopt_t Fail(DWORD error)
{
    SetLastError(error);
    return std::nullopt;
}

LinkPacket OperationRequest(const CLinkOpPacket& packet)
{
    return {LinkCommand::Operation, packet.ToBlock()};
}

/// The answer to TransferNode repeats the request. Should both PCs send the very same one at once, each takes the
/// other's for its answer, and they are still in step.
bool BeginsAnswerTo(const LinkPacket& request, const LinkPacket& packet)
{
    return BeginsAnswer(packet) || (request.command == LinkCommand::TransferNode && packet == request);
}

} // namespace

/// Runs one exchange with the line to itself.
template <class Exchange>
auto CLinkClient::Request(Exchange exchange) -> decltype(exchange())
{
    if (!m_transport)
        return Fail(kErrorLinkDown);
    if (m_transport->IsBusy())
        return Fail(kErrorLinkBusy);
    const auto busy = m_transport->MarkBusy();
    for (const CLinkOpPacket& release : std::exchange(m_releases, {}))
        ResultOf(Ask({OperationRequest(release)}));
    return exchange();
}

/// Sends a request and waits for the first packet of its answer.
std::optional<LinkPacket> CLinkClient::Ask(std::initializer_list<LinkPacket> request)
{
    for (const LinkPacket& packet : request) {
        if (!m_transport || !m_transport->SendData(packet))
            return Fail(kErrorLinkDown);
    }
    // The other PC may have begun a request at the same moment, and would wait for this one as this one does for it.
    for (;;) {
        auto packet = Receive();
        if (!packet || BeginsAnswerTo(*request.begin(), *packet))
            return packet;
        m_transport->Serve(*packet);
    }
}

std::optional<LinkPacket> CLinkClient::Receive()
{
    auto packet = m_transport ? m_transport->GetData() : std::nullopt;
    if (!packet || !m_transport)
        return Fail(kErrorLinkDown);
    return packet;
}

/// After an answer of the wrong shape there is no telling where the next one begins.
std::nullopt_t CLinkClient::GiveUp()
{
    if (!m_transport)
        return Fail(kErrorLinkDown);
    m_transport->Drop();
    return Fail(kErrorLinkBadAnswer);
}

std::optional<uint32_t> CLinkClient::ResultOf(const std::optional<LinkPacket>& answer)
{
    const auto result =
        answer && answer->command == LinkCommand::Result ? NumberOf<uint32_t>(answer->data) : std::nullopt;
    return result ? result : GiveUp();
}

std::optional<CLinkListPacket> CLinkClient::AskForList(std::initializer_list<LinkPacket> request, ListForm form)
{
    const LinkCommand command = request.begin()->command;
    return Request([&]() -> std::optional<CLinkListPacket> {
        const auto first = Ask(request);
        const auto length = first && first->command == command ? NumberOf<uint16_t>(first->data) : std::nullopt;
        if (!length)
            return GiveUp();
        if (*length == 0)
            return Fail(command == LinkCommand::NewChild ? kErrorLinkRefused : kErrorLinkNoList);
        const auto block = Receive();
        if (!block || block->command != command || block->data.size() != *length)
            return GiveUp();

        const bool needsAcknowledgement = command == LinkCommand::CurrentPath || command == LinkCommand::PanelList;
        if (needsAcknowledgement && !m_transport->SendData({LinkCommand::CurrentPath, NumberBlock(kAcknowledgement)}))
            return Fail(kErrorLinkDown);
        auto list = CLinkListPacket::FromBlock(block->data, form);
        return list ? std::move(list) : Fail(kErrorLinkBadAnswer);
    });
}

std::optional<CLinkListPacket> CLinkClient::GetCurrentPathData()
{
    return AskForList({{LinkCommand::CurrentPath, {}}}, ListForm::Nodes);
}

std::optional<CLinkListPacket> CLinkClient::GetPanelList(RemoteId node)
{
    return AskForList({{LinkCommand::PanelList, CLinkOpPacket{node}.ToBlock()}}, ListForm::PanelList);
}

std::optional<CLinkListPacket> CLinkClient::GetRemoteListForOperation(RemoteId node, const char* wildcard)
{
    return AskForList({{LinkCommand::OperationList, NumberBlock(node)},
                       {LinkCommand::Wildcard, TextBlock(wildcard ? wildcard : kAllEntries)}},
                      ListForm::OperationArray);
}

bool CLinkClient::TransferNode(RemoteId node)
{
    const LinkPacket request{LinkCommand::TransferNode, NumberBlock(node)};
    const auto answer = Request([&]() -> std::optional<LinkPacket> {
        auto packet = Ask({request});
        return packet && packet->command == request.command ? packet : GiveUp();
    });
    return answer == request;
}

std::optional<NodeRecord> CLinkClient::RemoteNewChildObject(RemoteId parent, const char* name, bool isFile)
{
    const auto list = AskForList({{LinkCommand::NewChild, CLinkOpPacket{parent, LinkOperation{isFile}}.ToBlock()},
                                  {LinkCommand::NewChild, TextBlock(name)}},
                                 ListForm::Nodes);
    if (!list)
        return std::nullopt;
    if (list->nodes.size() != 1 || !EqualsNoCase(list->nodes.front().name, name))
        return Fail(kErrorLinkBadAnswer);
    return list->nodes.front();
}

std::optional<uint32_t> CLinkClient::RemoteOperation(const CLinkOpPacket& packet)
{
    return Request([&] { return ResultOf(Ask({OperationRequest(packet)})); });
}

std::optional<size_t> CLinkClient::RemoteRead(RemoteId object, RemoteId file, std::span<uint8_t> buffer)
{
    const uint32_t count = std::min(buffer.size(), kMaxBlockSize);
    return Request([&]() -> std::optional<size_t> {
        const auto first = Ask({OperationRequest({object, LinkOperation::Read, file, count})});
        if (!first || first->command != LinkCommand::ReadData)
            return ResultOf(first) ? Fail(kErrorLinkRefused) : std::nullopt;
        const auto result = ResultOf(Receive());
        if (!result)
            return std::nullopt;
        if (*result != first->data.size() || *result > count)
            return Fail(kErrorLinkBadAnswer);
        std::ranges::copy(first->data, buffer.begin());
        return *result;
    });
}

std::optional<size_t> CLinkClient::RemoteWrite(RemoteId object, RemoteId file, ByteSpan data)
{
    const uint32_t count = std::min(data.size(), kMaxBlockSize);
    return Request([&]() -> std::optional<size_t> {
        const auto result = ResultOf(Ask({OperationRequest({object, LinkOperation::Write, file, count}),
                                          {LinkCommand::Operation, Bytes(data.begin(), data.begin() + count)}}));
        if (result && *result != count)
            return Fail(*result < count ? kErrorLinkRefused : kErrorLinkBadAnswer);
        return result;
    });
}

std::optional<CString> CLinkClient::GetRemotePath(const char* base, const char* path)
{
    return Request([&]() -> std::optional<CString> {
        const auto result =
            ResultOf(Ask({{LinkCommand::ResolvePath, TextBlock(base)}, {LinkCommand::ResolvePath, TextBlock(path)}}));
        if (result.value_or(0) == 0)
            return result ? Fail(kErrorLinkRefused) : std::nullopt;
        const auto answer = Receive();
        if (!answer || answer->command != LinkCommand::Result)
            return GiveUp();
        // Without the mark it would be taken for a path of this PC.
        const auto resolved = TextOf(answer->data, kMaxBlockSize);
        return resolved && IsRemotePath(*resolved) ? resolved : Fail(kErrorLinkBadAnswer);
    });
}
