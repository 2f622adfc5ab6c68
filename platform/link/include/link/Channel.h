#pragma once

#include "link/Frame.h"

#include <chrono>
#include <deque>

struct LinePacket {
    uint16_t command = 0;
    Bytes data;

    bool operator==(const LinePacket&) const = default;
};

/// One end of a cable, without port, thread or clock. It finds a peer, stays with that one for its whole life, and
/// carries packets to it once and in order over a line that may damage or lose any byte.
class PARLINK32_API CChannel {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// `session` is not zero, and differs from those of the peer and of earlier channels on this line.
    CChannel(uint32_t session, unsigned baud);

    // The line's side.
    void Receive(ByteSpan bytes, Time now);
    /// The next frame for the line; empty when none is due.
    Bytes TakeOutput(Time now);

    // The user's side.
    bool IsConnected() const { return m_connected; }
    void Send(const LinePacket& packet);
    bool IsAllDelivered() const { return m_outgoing.empty(); }
    bool HasPacket() const { return !m_packets.empty(); }
    LinePacket TakePacket();

    /// When the peer last showed a sign of life, and when data last got through in either direction.
    Time LastHeard() const { return m_lastHeard; }
    Time LastProgress() const { return m_lastProgress; }

private:
    bool IsFromPeer(const LineFrame& frame);
    void TakeAcknowledgement(uint16_t expected, Time now);
    void TakeData(const LineFrame& frame, Time now);
    void CollectPackets();

    const uint32_t m_session;
    const std::chrono::milliseconds m_repeatAfter;
    uint32_t m_peer = 0;
    bool m_connected = false;
    CFrameDecoder m_decoder;

    std::deque<Bytes> m_outgoing; // The data of the frames not yet acknowledged.
    uint16_t m_firstOutgoing = 0; // The number of the first of them.
    size_t m_sentCount = 0;       // How many of them have gone out since the last repeat.
    Time m_repeatAt;
    Time m_nextFrameAt; // When a frame is due even without data.

    uint16_t m_expected = 0;
    Bytes m_incoming; // The beginning of a packet.
    std::deque<LinePacket> m_packets;

    Time m_lastHeard;
    Time m_lastProgress;
};
