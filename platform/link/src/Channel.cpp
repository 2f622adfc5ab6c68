#include "link/Channel.h"

using namespace std::chrono_literals;

namespace {

/// How many frames may be under way.
constexpr size_t kWindow = 8;
/// A peer that sends more than its user collects gets no acknowledgement, and so has to wait.
constexpr size_t kMostWaitingPackets = 16;
constexpr auto kKeepAlivePeriod = 200ms;
/// After this many repeats in a row the longest repeat time is reached anyway.
constexpr int kMostBackOff = 4;

/// Some room above the time that an answer takes on a quick line, for a busy machine.
constexpr auto kShortestRepeatTime = 5ms;

// The usual smoothing of a measured round trip and of how much it varies, and how many of those variations a repeat
// waits beyond it: each new measurement weighs one part in kTripWeight, each new variation one in kSpreadWeight.
constexpr int kTripWeight = 8;
constexpr int kSpreadWeight = 4;
constexpr int kSpreadsToWait = 4;

/// Allows for the frames that lie in the buffers of the two ports.
std::chrono::milliseconds LongestRepeatTime(unsigned baud)
{
    constexpr int kBitsPerByte = 10;
    constexpr int kBufferedBits = 4 * LineFrame::kMaxData * kBitsPerByte;
    return 200ms + std::chrono::milliseconds(1s) * kBufferedBits / baud;
}

} // namespace

CChannel::CChannel(uint32_t session, unsigned baud) : m_session(session), m_longestRepeatTime(LongestRepeatTime(baud))
{
}

void CChannel::Receive(ByteSpan bytes, Time now)
{
    for (const uint8_t byte : bytes) {
        const auto frame = m_decoder.Take(byte);
        if (!frame || !IsFromPeer(*frame))
            continue;
        m_lastHeard = now;
        TakeAcknowledgement(frame->expected, now);
        if (!frame->data.empty())
            TakeData(*frame, now);
    }
}

/// The peer is the first that has shown it can hear us, by naming our session.
bool CChannel::IsFromPeer(const LineFrame& frame)
{
    // A modem or a loopback plug gives our own frames back.
    if (frame.from == m_session || frame.from == 0)
        return false;
    if (!m_connected && (frame.to == 0 || frame.to == m_session)) {
        m_peer = frame.from;
        m_connected = frame.to == m_session;
        m_nextFrameAt = {};
    }
    return m_connected && frame.from == m_peer && frame.to == m_session;
}

void CChannel::TakeAcknowledgement(uint16_t expected, Time now)
{
    const size_t count = static_cast<uint16_t>(expected - m_firstOutgoing);
    if (count == 0) {
        // The peer answers every frame at once, and the line keeps their order. So an answer that takes nothing off,
        // beyond those that the frames sent before the last repeat may give, says that the first frame was lost.
        if (m_sentCount > 0 && ++m_duplicates > m_duplicatesExplained)
            RepeatFirst();
        return;
    }
    if (count > m_outgoing.size())
        return;
    // Only a frame sent once tells how long the answer takes.
    if (const OutgoingFrame& last = m_outgoing[count - 1]; last.firstSent && !last.isRepeated)
        NoteRoundTrip(now - *last.firstSent);
    m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + count);
    m_firstOutgoing = expected;
    m_sentCount -= std::min(count, m_sentCount);
    m_duplicates = m_duplicatesExplained = 0;
    m_backOff = 0;
    m_repeatAt = now + RepeatTime();
    m_lastProgress = now;
    if (m_recoveryEnd) {
        // The peer keeps what comes after a lost frame, and the repeat came after all that was sent before it.
        // Stopping short of that means another frame was lost.
        const uint16_t missing = static_cast<uint16_t>(*m_recoveryEnd - expected);
        m_recoveryEnd.reset();
        if (missing > 0 && missing <= m_sentCount)
            RepeatFirst();
    }
}

void CChannel::RepeatFirst()
{
    m_repeatFirst = true;
    m_recoveryEnd = static_cast<uint16_t>(m_firstOutgoing + m_sentCount);
}

void CChannel::NoteRoundTrip(std::chrono::steady_clock::duration time)
{
    if (!m_roundTrip) {
        m_roundTrip = time;
        m_roundTripSpread = time / 2;
        return;
    }
    const auto difference = time > *m_roundTrip ? time - *m_roundTrip : *m_roundTrip - time;
    m_roundTripSpread = ((kSpreadWeight - 1) * m_roundTripSpread + difference) / kSpreadWeight;
    *m_roundTrip = ((kTripWeight - 1) * *m_roundTrip + time) / kTripWeight;
}

/// How long to wait for an acknowledgement before the frames under way are sent again: what they usually take, with
/// room for how much that varies, longer after each time that was not enough.
std::chrono::steady_clock::duration CChannel::RepeatTime() const
{
    if (!m_roundTrip)
        return m_longestRepeatTime;
    const auto usual = std::clamp<std::chrono::steady_clock::duration>(
        *m_roundTrip + kSpreadsToWait * m_roundTripSpread, kShortestRepeatTime, m_longestRepeatTime);
    return std::min<std::chrono::steady_clock::duration>(usual * (1 << m_backOff), m_longestRepeatTime);
}

void CChannel::TakeData(const LineFrame& frame, Time now)
{
    // A repeated frame is answered too: the first answer may be what was lost.
    m_nextFrameAt = {};
    const uint16_t ahead = static_cast<uint16_t>(frame.sequence - m_expected);
    if (ahead >= kWindow)
        return;
    if (ahead > 0) {
        m_early.insert_or_assign(frame.sequence, frame.data);
        return;
    }
    if (Accept(frame.data, now))
        AcceptEarlyFrames(now);
}

/// False when the user has too many packets waiting: the peer then has to repeat the frame.
bool CChannel::Accept(const Bytes& data, Time now)
{
    if (m_packets.size() >= kMostWaitingPackets)
        return false;
    ++m_expected;
    m_lastProgress = now;
    ByteWriter(m_incoming).WriteBytes(data);
    CollectPackets();
    return true;
}

void CChannel::AcceptEarlyFrames(Time now)
{
    for (auto next = m_early.find(m_expected); next != m_early.end(); next = m_early.find(m_expected)) {
        if (!Accept(next->second, now))
            return;
        m_early.erase(next);
    }
    // What is left lies behind a gap that the peer has to fill first, or was overtaken by repeats.
    std::erase_if(m_early,
                  [this](const auto& entry) { return static_cast<uint16_t>(entry.first - m_expected) >= kWindow; });
}

void CChannel::CollectPackets()
{
    for (;;) {
        ByteReader reader(m_incoming);
        const uint16_t command = reader.ReadU16();
        const ByteSpan data = reader.ReadBytes(reader.ReadU16());
        if (!reader.Ok())
            return;
        m_packets.push_back({command, Bytes(data.begin(), data.end())});
        m_incoming.erase(m_incoming.begin(), m_incoming.begin() + reader.Position());
    }
}

Bytes CChannel::TakeOutput(Time now)
{
    if (now >= m_repeatAt && m_sentCount > 0) {
        m_sentCount = m_duplicates = m_duplicatesExplained = 0;
        m_repeatFirst = false;
        m_recoveryEnd.reset();
        m_backOff = std::min(m_backOff + 1, kMostBackOff);
    }

    LineFrame frame{.from = m_session, .to = m_peer, .expected = m_expected};
    if (m_connected && m_repeatFirst && !m_outgoing.empty()) {
        m_repeatFirst = false;
        m_duplicatesExplained = m_sentCount - 1;
        frame.sequence = m_firstOutgoing;
        frame.data = NoteSending(m_outgoing.front(), now);
        m_repeatAt = now + RepeatTime();
    } else if (m_connected && m_sentCount < std::min(kWindow, m_outgoing.size())) {
        frame.sequence = static_cast<uint16_t>(m_firstOutgoing + m_sentCount);
        frame.data = NoteSending(m_outgoing[m_sentCount++], now);
        m_repeatAt = now + RepeatTime();
    } else if (now < m_nextFrameAt) {
        return {};
    }
    m_nextFrameAt = now + kKeepAlivePeriod;
    return EncodeFrame(frame);
}

const Bytes& CChannel::NoteSending(OutgoingFrame& frame, Time now)
{
    frame.isRepeated = frame.firstSent.has_value();
    if (!frame.isRepeated)
        frame.firstSent = now;
    return frame.data;
}

CChannel::Time CChannel::NextDue() const
{
    return m_connected && m_sentCount > 0 ? std::min(m_repeatAt, m_nextFrameAt) : m_nextFrameAt;
}

void CChannel::Send(const LinePacket& packet)
{
    Bytes bytes;
    ByteWriter(bytes).WriteU16(packet.command).WriteU16(packet.data.size()).WriteBytes(packet.data);
    for (ByteReader reader(bytes); reader.Remaining() > 0;) {
        const ByteSpan piece = reader.ReadBytes(std::min(reader.Remaining(), LineFrame::kMaxData));
        m_outgoing.push_back({Bytes(piece.begin(), piece.end())});
    }
}

LinePacket CChannel::TakePacket()
{
    LinePacket packet = std::move(m_packets.front());
    m_packets.pop_front();
    AcceptEarlyFrames(m_lastProgress);
    return packet;
}
