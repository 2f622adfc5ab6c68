#pragma once

#include "link/Frame.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>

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
    /// When a frame falls due at the latest if nothing comes in before: a repeat or a keep-alive.
    Time NextDue() const;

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
    void RepeatFirst();
    void NoteRoundTrip(std::chrono::steady_clock::duration time);
    std::chrono::steady_clock::duration RepeatTime() const;
    void TakeData(const LineFrame& frame, Time now);
    bool Accept(const Bytes& data, Time now);
    void AcceptEarlyFrames(Time now);
    void CollectPackets();

    const uint32_t m_session;
    struct OutgoingFrame {
        Bytes data;
        std::optional<Time> firstSent;
        bool isRepeated = false;
    };

    static const Bytes& NoteSending(OutgoingFrame& frame, Time now);

    const std::chrono::milliseconds m_longestRepeatTime;
    uint32_t m_peer = 0;
    bool m_connected = false;
    CFrameDecoder m_decoder;

    std::deque<OutgoingFrame> m_outgoing;  // The frames not yet acknowledged.
    uint16_t m_firstOutgoing = 0;          // The number of the first of them.
    size_t m_sentCount = 0;                // How many of them have gone out since the last repeat.
    bool m_repeatFirst = false;            // The first of them is due again, before any other.
    std::optional<uint16_t> m_recoveryEnd; // While a loss is being mended: the number after the last frame sent then.
    size_t m_duplicates = 0;               // Answers that have taken none of them off.
    size_t m_duplicatesExplained = 0;      // How many of those the frames sent before the last repeat may give.
    Time m_repeatAt;
    // How long a frame takes until it is acknowledged, and how much that varies, once it has been seen.
    std::optional<std::chrono::steady_clock::duration> m_roundTrip;
    std::chrono::steady_clock::duration m_roundTripSpread{};
    int m_backOff = 0;  // How often the repeat time has doubled since the last acknowledgement.
    Time m_nextFrameAt; // When a frame is due even without data.

    uint16_t m_expected = 0;
    std::map<uint16_t, Bytes> m_early; // Frames that came after one that was lost, by number.
    Bytes m_incoming;                  // The beginning of a packet.
    std::deque<LinePacket> m_packets;

    Time m_lastHeard;
    Time m_lastProgress;
};
