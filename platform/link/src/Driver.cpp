/*
 * Turns a set of port bits into one working connection and passes packets through it.
 * FX_SETUPSCANNING starts one CLine for each chosen port that has a name, FX_SCANMACHINES is then
 * called until one of them reports a peer, and from there on the packet and status functions use
 * g_connection alone. The three file-wide variables have no lock, so calls into these functions
 * must not overlap.
 */
#include "link/Driver.h"

#include "Line.h"
#include "framework/RegKey.h"

#include <memory>
#include <random>

namespace {

constexpr int kPortCount = std::size(kLinkPortBits);
// The standard ports give the ids 1 to kPortCount, so this is the first id that none of them
// takes.
constexpr WORD kPeerOnOtherPort = kPortCount + 1;
constexpr int kPacketFailed = 1;

// Any slower, and one frame would take about as long as a peer may stay silent.
constexpr DWORD kLowestBaud = CBR_9600;

WORD g_scannedPorts = 0;
std::vector<std::unique_ptr<CLine>> g_scanning;
std::unique_ptr<CLine> g_connection;

CRegKey OpenSettings()
{
    return CRegKey::Open(HKEY_CURRENT_USER, kLinkDriverKey);
}

// Ports are counted from zero here but from one in their names: port 0 is COM1.
CString StandardPortName(int port)
{
    return FormatText("COM%d", port + 1);
}

/// Empty for a port that is absent or switched off. One that the user has named is waited for until it is plugged in.
CString PortName(int port)
{
    // A name from the settings is returned as it stands, without asking whether the device exists.
    if (const auto named = OpenSettings().ReadString(FormatText("Port%d", port + 1)))
        return *named;
    char device[MAX_PATH];
    const CString name = StandardPortName(port);
    // This looks the name up without opening the device, so a port that another program holds
    // still counts as present.
    return QueryDosDeviceA(name, device, MAX_PATH) != 0 ? name : CString();
}

// The id follows the device name, not the place in the settings. If the setting Port1 holds COM2,
// the peer gets id 2, provided the table has that many ports.
WORD PeerIdOf(const CLine& line)
{
    for (int port = 0; port < kPortCount; ++port) {
        if (EqualsNoCase(line.GetPortName(), StandardPortName(port)))
            return static_cast<WORD>(port + 1);
    }
    return kPeerOnOtherPort;
}

} // namespace

int FX_INITLIB(const char*)
{
    return kDriverReady;
}

void FX_DEINIT()
{
    FX_STOPSCANNING();
}

WORD FX_GETPORTS()
{
    WORD ports = 0;
    for (int port = 0; port < kPortCount; ++port) {
        if (!PortName(port).IsEmpty())
            ports |= kLinkPortBits[port];
    }
    return ports;
}

void FX_SETUPSCANNING(WORD ports)
{
    // This comes first because it sets g_scannedPorts to zero, and because an old line holds its
    // port exclusively until it is destroyed.
    FX_STOPSCANNING();
    g_scannedPorts = ports;
    if (ports == 0)
        return;
    // A setting of 2400 is raised to 9600; without a setting it is 115200.
    const DWORD baud = std::max(OpenSettings().ReadDword("Speed").value_or(CBR_115200), kLowestBaud);
    // One session for all ports, so that a cable between two ports of this PC finds no peer.
    const uint32_t session = std::max(std::random_device()(), 1u);
    for (int port = 0; port < kPortCount; ++port) {
        if (const CString name = PortName(port); (ports & kLinkPortBits[port]) && !name.IsEmpty())
            g_scanning.push_back(std::make_unique<CLine>(name, baud, session));
    }
}

WORD FX_SCANMACHINES(WORD)
{
    // When several lines have a peer, the lowest port wins. Once connected, the list is empty, so
    // further calls just give the same id again.
    if (const auto found = std::ranges::find_if(g_scanning, &CLine::HasPeer); found != g_scanning.end()) {
        // The move leaves a null pointer in the list, so the list must be cleared before anything
        // walks through it again. Clearing also closes the other ports.
        g_connection = std::move(*found);
        g_scanning.clear();
    }
    return g_connection ? PeerIdOf(*g_connection) : kNoPeer;
}

// Destroying a line waits for its thread, so the ports are closed when this returns.
void FX_STOPSCANNING()
{
    g_connection.reset();
    g_scanning.clear();
    g_scannedPorts = 0;
}

LinkStatus FX_CHECKLINK()
{
    return g_connection ? g_connection->Check() : LinkStatus::Silent;
}

void FX_CLEARCONNECTIONPORT()
{
    // The set of ports is passed by value, so it survives the reset at the start of
    // FX_SETUPSCANNING.
    FX_SETUPSCANNING(g_scannedPorts);
}

int FX_SENDPACKETCMD(WORD command, const void* data, WORD length, WORD seconds)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The bytes are copied, so the caller may reuse its buffer after a failure, while the line may
    // still be sending them.
    const LinePacket packet{command, Bytes(bytes, bytes + length)};
    return g_connection && g_connection->Send(packet, std::chrono::seconds(seconds)) ? kPacketMoved : kPacketFailed;
}

int FX_GETPACKETCMD(WORD* command, void* data, WORD* length, WORD seconds)
{
    const auto packet = g_connection ? g_connection->Receive(std::chrono::seconds(seconds)) : std::nullopt;
    // On failure the caller's command, length and data are left untouched.
    if (!packet)
        return kPacketFailed;
    *command = packet->command;
    *length = static_cast<WORD>(packet->data.size());
    std::ranges::copy(packet->data, static_cast<uint8_t*>(data));
    return kPacketMoved;
}
