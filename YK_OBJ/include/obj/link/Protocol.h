#pragma once

// What both sides of the cable link agree on; docs/link.md has the exchanges.

#include "framework/Bytes.h"
#include "framework/ScopedValue.h"
#include "framework/String.h"
#include "obj/Api.h"

#include <optional>

/// Names a node, object, list or open file of the server. It is never zero and never used twice.
using RemoteId = uint32_t;

enum class LinkCommand : uint16_t {
    CurrentPath = 1,
    PanelList = 2,
    OperationList = 3,
    TransferNode = 4,
    NewChild = 5,
    Operation = 6,
    Result = 7,
    ReadData = 10,
    ResolvePath = 11,
    Wildcard = 12,
};

enum class LinkOperation : uint32_t {
    Exists = 2,
    DeleteNode = 5,
    Remove = 6,
    Open = 7,
    Create = 8,
    Close = 9,
    Read = 10,
    Write = 11,
    SetAttribute = 18,
    SetModifiedTime = 21,
    SetIgnoreErrors = 32,
    ClearServedMark = 33,
    DeletePanelList = 34,
    RemoveFromPanelList = 35,
    DeleteOperationList = 36,
    RemoveChild = 37,
};

/// The most that one packet carries, and so the longest list.
constexpr size_t kMaxBlockSize = UINT16_MAX;
/// The size field is 32 bits wide. A larger file is listed with this size, and cannot be opened.
constexpr uint64_t kMaxLinkFileSize = UINT32_MAX;
constexpr uint32_t kAcknowledgement = 13;
constexpr uint32_t kOpenFailed = UINT32_MAX;
constexpr char kAllEntries[] = "*.*";

struct LinkPacket {
    LinkCommand command;
    Bytes data;

    bool operator==(const LinkPacket&) const = default;
};

struct YK_OBJ_API CLinkOpPacket {
    RemoteId target = 0;
    LinkOperation code{}; ///< With LinkCommand::NewChild, whether the child is a file.
    uint32_t argument1 = 0;
    uint32_t argument2 = 0;
    uint32_t argument3 = 0;

    Bytes ToBlock() const;
    static std::optional<CLinkOpPacket> FromBlock(ByteSpan block);
};

template <std::unsigned_integral T>
Bytes NumberBlock(T value)
{
    Bytes block;
    ByteWriter(block).Write(value);
    return block;
}

/// None unless the block is exactly that number.
template <std::unsigned_integral T>
std::optional<T> NumberOf(ByteSpan block)
{
    return block.size() == sizeof(T) ? std::optional(ByteReader(block).Read<T>()) : std::nullopt;
}

YK_OBJ_API Bytes TextBlock(const CString& text);
/// None unless the block is one zero-terminated text of fewer than `limit` characters.
std::optional<CString> TextOf(ByteSpan block, size_t limit);

/// Whether the packet can only be the beginning of an answer.
bool BeginsAnswer(const LinkPacket& packet);

/// Carries packets to the other PC and from it. A transfer that fails has closed the link.
class YK_OBJ_API CLinkTransport {
public:
    virtual ~CLinkTransport() = default;

    virtual bool SendData(const LinkPacket& packet) = 0;
    virtual std::optional<LinkPacket> GetData() = 0;
    /// Has a request of the other PC answered that came while this one waits for an answer itself.
    virtual void Serve(const LinkPacket& request) = 0;
    /// Closes the link, because the two sides are out of step.
    virtual void Drop() = 0;

    /// Whether an exchange is under way. Its message boxes let timers run, which must not start another.
    bool IsBusy() const { return m_busy; }
    [[nodiscard]] ScopedValue<bool> MarkBusy() { return {m_busy, true}; }

private:
    bool m_busy = false;
};
