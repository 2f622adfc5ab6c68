/*
 * Tests the FX_ functions against a CChannel that plays the peer at the far end of a cable. The
 * peer reads and writes just when PeerTurn is called, so a test decides whether the other side
 * answers or stays silent. Unlike the channel tests, these run in real time, hence the checks that
 * poll until a result comes.
 */
#include "link/Driver.h"

#include "framework/Handle.h"
#include "link/Channel.h"
#include "support/Cable.h"
#include "support/Files.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace {

/// The driver at one end of a cable. The other end does something only when the test gives it a turn.
class Driver : public testing::Test {
protected:
    Driver()
    {
        UseLinkPort(Cable::kNearPort);
        // With this value and the other timeouts zero, ReadFile returns at once with whatever has
        // come, so a turn never blocks.
        COMMTIMEOUTS neverWait{.ReadIntervalTimeout = MAXDWORD};
        EXPECT_TRUE(SetCommTimeouts(m_farPort.Get(), &neverWait));
        // The named file does not exist, and the driver must report ready all the same.
        EXPECT_EQ(FX_INITLIB("C:\\ABSENT.VXD"), kDriverReady);
    }
    // Runs before the members are destroyed, so the driver stops while the cable is still there.
    ~Driver() override { FX_DEINIT(); }

    /// Answers the number of bytes that had come.
    DWORD PeerTurn()
    {
        const auto now = std::chrono::steady_clock::now();
        uint8_t input[4096];
        DWORD count = 0, written;
        ReadFile(m_farPort.Get(), input, sizeof input, &count, nullptr);
        m_peer.Receive(ByteSpan(input, count), now);
        // Writes until the peer has nothing more to say at this moment.
        for (Bytes output; !(output = m_peer.TakeOutput(now)).empty();)
            WriteFile(m_farPort.Get(), output.data(), output.size(), &written, nullptr);
        return count;
    }

    void Connect()
    {
        FX_SETUPSCANNING(FX_GETPORTS());
        // The comma gives the peer a turn before each look, as it could not answer the scan
        // otherwise.
        EXPECT_SOON_EQ((PeerTurn(), FX_SCANMACHINES(0)), 1);
    }

    Cable m_cable;
    UniqueFile m_farPort{CreateFile(Cable::kFarPort, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, 0)};
    CChannel m_peer{1, CBR_115200};
};

TEST_F(Driver, TouchesNoPortUnlessItScans)
{
    EXPECT_EQ(FX_GETPORTS(), kLinkPortBits[0]);
    EXPECT_EQ(FX_SCANMACHINES(0), kNoPeer);
    EXPECT_EQ(FX_CHECKLINK(), LinkStatus::Silent);
    EXPECT_NE(FX_SENDPACKETCMD(1, nullptr, 0, 10), kPacketMoved);
    FX_CLEARCONNECTIONPORT();
    // Counts bytes at the far end for half a second; one byte would show that the driver had used
    // the port.
    EXPECT_FALSE(WaitFor([&] { return PeerTurn() > 0; }, std::chrono::milliseconds(500)));
}

TEST_F(Driver, ReceivesWhileItsUserDoesNothing)
{
    Connect();
    const std::string sent = RandomBytes(kMaxPacketSize);
    m_peer.Send({7, Bytes(sent.begin(), sent.end())});
    ASSERT_SOON((PeerTurn(), m_peer.IsAllDelivered()));

    // No FX_ function was called during the transfer, so the driver must have received the packet
    // by itself.
    EXPECT_EQ(FX_CHECKLINK(), LinkStatus::PacketWaiting);
    std::string data(kMaxPacketSize, '\0');
    WORD command = 0, length = 0;
    ASSERT_EQ(FX_GETPACKETCMD(&command, data.data(), &length, 10), kPacketMoved);
    EXPECT_TRUE(command == 7 && length == kMaxPacketSize && data == sent);
    // Without turns the peer falls silent and the status follows; with turns it comes back to
    // life.
    EXPECT_SOON_EQ(FX_CHECKLINK(), LinkStatus::Silent);
    EXPECT_SOON_EQ((PeerTurn(), FX_CHECKLINK()), LinkStatus::Alive);
}

TEST_F(Driver, APacketThatIsSentAgainAfterATimeOutArrivesOnce)
{
    Connect();
    // The peer gets no turn, so nothing can be confirmed in time. The packet may be on its way
    // nevertheless, and the repeated calls below must count as the same packet.
    EXPECT_NE(FX_SENDPACKETCMD(6, "once", 4, 1), kPacketMoved);
    ASSERT_SOON((PeerTurn(), FX_SENDPACKETCMD(6, "once", 4, 0) == kPacketMoved));
    ASSERT_TRUE(m_peer.HasPacket());
    EXPECT_EQ(AsText(m_peer.TakePacket().data), "once");
    EXPECT_FALSE(m_peer.HasPacket());
}

} // namespace
