#include "link/Channel.h"

using namespace std::chrono_literals;

namespace {

/// How many frames may be under way.
constexpr size_t kWindow = 8;
/// A peer that sends more than its user collects gets no acknowledgement, and so has to wait.
constexpr size_t kMostWaitingPackets = 16;
constexpr auto kKeepAlivePeriod = 200ms;

/// Allows for the frames that lie in the buffers of the two ports.
std::chrono::milliseconds RepeatTime(unsigned baud)
{
    constexpr int kBitsPerByte = 10;
    constexpr int kBufferedBits = 4 * LineFrame::kMaxData * kBitsPerByte;
    return 200ms + std::chrono::milliseconds(1s) * kBufferedBits / baud;
}

} // namespace

CChannel::CChannel(uint32_t session, unsigned baud) : m_session(session), m_repeatAfter(RepeatTime(baud)) {}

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
    if (count == 0 || count > m_outgoing.size())
        return;
    m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + count);
    m_firstOutgoing = expected;
    m_sentCount -= std::min(count, m_sentCount);
    m_repeatAt = now + m_repeatAfter;
    m_lastProgress = now;
}

void CChannel::TakeData(const LineFrame& frame, Time now)
{
    // A repeated frame is answered too: the first answer may be what was lost.
    m_nextFrameAt = {};
    if (frame.sequence != m_expected || m_packets.size() >= kMostWaitingPackets)
        return;
    ++m_expected;
    m_lastProgress = now;
    ByteWriter(m_incoming).WriteBytes(frame.data);
    CollectPackets();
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
    if (now >= m_repeatAt)
        m_sentCount = 0;

    LineFrame frame{.from = m_session, .to = m_peer, .expected = m_expected};
    if (m_connected && m_sentCount < std::min(kWindow, m_outgoing.size())) {
        frame.sequence = static_cast<uint16_t>(m_firstOutgoing + m_sentCount);
        frame.data = m_outgoing[m_sentCount++];
        m_repeatAt = now + m_repeatAfter;
    } else if (now < m_nextFrameAt) {
        return {};
    }
    m_nextFrameAt = now + kKeepAlivePeriod;
    return EncodeFrame(frame);
}

void CChannel::Send(const LinePacket& packet)
{
    Bytes bytes;
    ByteWriter(bytes).WriteU16(packet.command).WriteU16(packet.data.size()).WriteBytes(packet.data);
    for (ByteReader reader(bytes); reader.Remaining() > 0;) {
        const ByteSpan piece = reader.ReadBytes(std::min(reader.Remaining(), LineFrame::kMaxData));
        m_outgoing.emplace_back(piece.begin(), piece.end());
    }
}

LinePacket CChannel::TakePacket()
{
    LinePacket packet = std::move(m_packets.front());
    m_packets.pop_front();
    return packet;
}
