#pragma once

#include "framework/Win32.h"
#include "link/Api.h"

// The driver of the cable link: packets between two PCs whose serial ports are joined. All calls come from one thread.
// The ports are worked by threads of the driver's own, and are open only between FX_SETUPSCANNING and FX_STOPSCANNING.

/// Below HKEY_CURRENT_USER; docs/link.md describes its values.
constexpr char kLinkDriverKey[] = "Software\\Ostrevan\\parlink32";

/// The bits of the four ports in a mask.
constexpr WORD kLinkPortBits[] = {0x01, 0x02, 0x10, 0x20};
constexpr WORD kNoPeer = 0xFFFF;
constexpr size_t kMaxPacketSize = 0xFFFF;

constexpr int kDriverReady = 1;
constexpr int kPacketMoved = 0;

enum class LinkStatus : WORD { Silent = 0, Alive = 1, PacketWaiting = 2 };

extern "C" {

/// Answers kDriverReady. Serial ports need no driver file, so its path is not looked at.
PARLINK32_API int FX_INITLIB(const char* driverFile);
PARLINK32_API void FX_DEINIT();

/// The mask of the ports that the PC has or the registry names. It opens none of them.
PARLINK32_API WORD FX_GETPORTS();
PARLINK32_API void FX_SETUPSCANNING(WORD ports);
/// Connects to a peer that has answered, without waiting for one, and lets the other ports go. Answers 1 to 4 for a
/// peer on COM1 to COM4, 5 for one on another port, else kNoPeer.
PARLINK32_API WORD FX_SCANMACHINES(WORD reserved);
/// Drops the connection and closes all ports.
PARLINK32_API void FX_STOPSCANNING();

/// What has been heard of the peer since the last call. It does not wait.
PARLINK32_API LinkStatus FX_CHECKLINK();
/// Drops the connection, with all packets under way, and scans again.
PARLINK32_API void FX_CLEARCONNECTIONPORT();

// These two answer kPacketMoved, or give up when no data has moved for `seconds` or the peer has fallen silent.

/// Waits until the peer's driver has the packet. One that failed may be sent again, and still arrives only once.
PARLINK32_API int FX_SENDPACKETCMD(WORD command, const void* data, WORD length, WORD seconds);
/// `data` must hold kMaxPacketSize bytes.
PARLINK32_API int FX_GETPACKETCMD(WORD* command, void* data, WORD* length, WORD seconds);
}
