/*
 * Joins two CChannel ends by a simulated cable and clock, so minutes of traffic pass without real
 * waiting. Run carries each end's output through m_line to the other, and a test replaces m_line
 * to damage, lose or repeat bytes. The tests check that packets arrive once and in order, that
 * speed holds up on a bad line, and that an end which started again is not mistaken for the old
 * one. A frame test covers the encoding by itself.
 */
#include "link/Channel.h"

#include "support/Files.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace std::chrono_literals;

namespace {

constexpr unsigned kBaud = 115'200;

Bytes Random(size_t size, unsigned seed)
{
    const std::string text = RandomBytes(size, seed);
    return Bytes(text.begin(), text.end());
}

/// Two ends of a cable, with a clock of their own.
class Channel : public testing::Test {
protected:
    void Run(std::chrono::milliseconds time)
    {
        // In each step of 10 ms the left end's output arrives before the right end is asked for
        // its own, so an answer can return within the same step.
        for (const auto end = m_now + time; m_now < end; m_now += 10ms) {
            m_right->Receive(m_line(m_left->TakeOutput(m_now)), m_now);
            m_left->Receive(m_line(m_right->TakeOutput(m_now)), m_now);
        }
    }

    static void Collect(CChannel& channel, std::vector<LinePacket>& packets)
    {
        while (channel.HasPacket())
            packets.push_back(channel.TakePacket());
    }

    // Optional, so that a test can start an end again with emplace and a new number.
    std::optional<CChannel> m_left{std::in_place, 1, kBaud};
    std::optional<CChannel> m_right{std::in_place, 2, kBaud};
    std::function<Bytes(Bytes)> m_line = std::identity();
    CChannel::Time m_now{1h};
};

TEST(Frame, CarriesAnyDataAtLittleCost)
{
    for (const size_t size : {0, 1, 241, 242, 243, 253, 254, 255, 508, 1024}) {
        for (const Bytes& data : {Bytes(size, 0), Bytes(size, 0xFF), Random(size, 1)}) {
            const Bytes encoded = EncodeFrame({0x01010101, 0x02020202, 0x0303, 0x0404, data});
            EXPECT_LE(encoded.size(), size + 24);
            CFrameDecoder decoder;
            std::optional<LineFrame> frame;
            // Each call overwrites the last result, so the test passes only if the frame is
            // complete exactly at its final byte.
            for (const uint8_t byte : encoded)
                frame = decoder.Take(byte);
            ASSERT_TRUE(frame) << size;
            EXPECT_EQ(frame->data, data);
        }
    }
}

TEST_F(Channel, DeliversOnceAndInOrderOverALineThatDamagesLosesAndRepeats)
{
    std::mt19937 random(1);
    m_line = [&](Bytes bytes) {
        const auto at = bytes.begin() + (bytes.empty() ? 0 : random() % bytes.size());
        // Cases 1 to 5 out of 25 do harm, so about one piece in five suffers. Empty pieces are
        // left alone, which also avoids a remainder by zero.
        switch (bytes.empty() ? 0 : random() % 25) {
        case 1:
            *at ^= 1 << random() % 8;
            break;
        case 2:
            bytes.erase(at);
            break;
        case 3:
            bytes.clear();
            break;
        case 4:
            // Works from a copy, because the writer changes the same bytes that are to be
            // repeated.
            ByteWriter(bytes).WriteBytes(Bytes(bytes));
            break;
        case 5:
            ByteWriter(bytes).WriteBytes(Random(3000, random()));
            break;
        }
        return bytes;
    };
    std::vector<LinePacket> sent, atLeft, atRight;
    for (const size_t size : {0, 1, 1019, 1020, 1021, 65'535, 0, 0, 32'767, 4}) {
        // The command is the packet's place in the list, so two empty packets in a row can still
        // be told apart.
        sent.push_back({static_cast<uint16_t>(sent.size()), Random(size, size)});
        m_left->Send(sent.back());
        m_right->Send(sent.back());
    }
    Run(120s);
    Collect(*m_left, atLeft);
    Collect(*m_right, atRight);
    EXPECT_TRUE(atLeft == sent && atRight == sent);
    EXPECT_TRUE(m_left->IsAllDelivered() && m_right->IsAllDelivered());
}

TEST_F(Channel, KeepsMoreThanHalfItsSpeedOnALineThatDamagesOneByteIn5000)
{
    const auto bytesMovedIn = [this](std::chrono::seconds time, unsigned damagedOneIn) {
        std::mt19937 random(1);
        m_line = [&](Bytes bytes) {
            for (uint8_t& byte : bytes) {
                if (damagedOneIn > 0 && random() % damagedOneIn == 0)
                    byte ^= 0x10;
            }
            return bytes;
        };
        // The first measurement starts unconnected and takes 3 and 4; the second finds both ends
        // connected and takes 5 and 6. Thus neither run reuses a number.
        m_left.emplace(m_left->IsConnected() ? 5 : 3, kBaud);
        m_right.emplace(m_right->IsConnected() ? 6 : 4, kBaud);
        Run(1s);
        // Queues 200 * 32,767 = 6,553,400 bytes after a second for connecting that is not
        // measured.
        for (int packet = 0; packet < 200; ++packet)
            m_left->Send({1, Random(32'767, packet)});
        size_t moved = 0;
        for (const auto end = m_now + time; m_now < end;) {
            Run(100ms);
            // Counts whole packets; one still under way when time runs out adds nothing.
            for (; m_right->HasPacket(); m_right->TakePacket())
                moved += 32'767;
        }
        return moved;
    };
    const size_t clean = bytesMovedIn(30s, 0);
    const size_t noisy = bytesMovedIn(30s, 5'000);
    EXPECT_GT(clean, 1'000'000u);
    EXPECT_GT(noisy, clean / 2) << clean;
}

TEST_F(Channel, HoldsAFloodBackAndCountsBeyondSixteenBits)
{
    constexpr unsigned kCount = 66'000;
    for (unsigned number = 0; number < kCount; ++number)
        m_left->Send({static_cast<uint16_t>(number), {}});
    Run(5s);
    std::vector<LinePacket> packets;
    Collect(*m_right, packets);
    // Nobody has taken a packet from the right end so far, so the left end must hold the rest
    // back.
    EXPECT_LT(packets.size(), 100u);

    // The bound on turns ends the loop even if delivery gets stuck.
    for (unsigned turn = 0; turn < kCount && !m_left->IsAllDelivered(); ++turn) {
        Run(100ms);
        Collect(*m_right, packets);
    }
    ASSERT_EQ(packets.size(), kCount);
    // The last number, 65,999, exceeds 16 bits and arrives as 65,999 - 65,536 = 463.
    EXPECT_EQ(packets.back().command, static_cast<uint16_t>(kCount - 1));
}

TEST_F(Channel, TakesNeitherItsEchoNorNoiseForAPeer)
{
    for (unsigned turn = 0; turn < 20; ++turn) {
        m_now += 1s;
        m_left->Receive(m_left->TakeOutput(m_now), m_now);
        m_left->Receive(Random(10'000, turn), m_now);
    }
    EXPECT_FALSE(m_left->IsConnected());
    Run(1s);
    EXPECT_TRUE(m_left->IsConnected() && m_right->IsConnected());
}

TEST_F(Channel, KeepsAliveButNeverGoesOnWithAPeerThatStartedAgain)
{
    Run(10s);
    // No packets were sent, so hearing the peer this recently shows that idle ends keep talking.
    EXPECT_LT(m_now - m_left->LastHeard(), 300ms);

    // The left end still believes in peer 2. Packets for that peer must not go to its successor.
    m_right.emplace(3, kBaud);
    m_left->Send({1, {}});
    Run(10s);
    // Frames from the new peer do not count as hearing the old one, so the silence covers the
    // whole run.
    EXPECT_GE(m_now - m_left->LastHeard(), 10s);
    EXPECT_FALSE(m_right->IsConnected() || m_right->HasPacket() || m_left->IsAllDelivered());

    // Connecting works again once the left end has started afresh as well.
    m_left.emplace(4, kBaud);
    Run(1s);
    EXPECT_TRUE(m_left->IsConnected() && m_right->IsConnected());
}

} // namespace
