#include "obj/Link.h"

#include "framework/Resource.h"
#include "framework/StatusBar.h"
#include "framework/WinApp.h"
#include "link/Driver.h"
#include "obj/ObjectManager.h"
#include "obj/link/LinkClient.h"
#include "resources/Commands.h"
#include "resources/LinkIds.h"
#include "util/FileName.h"

namespace {

constexpr char kDriverFile[] = "PARLINK32.VXD";
constexpr WORD kScannedPorts = 0x33;
constexpr WORD kTransferSeconds = 10;
constexpr int kSilentPolls = 40;
constexpr DWORD kServingPeriodMs = 500;

const CResourceModule kResources;

/// Waits a moment, and answers whether the user wants something of the window.
bool WaitForUser()
{
    constexpr DWORD kMomentMs = 1;
    constexpr DWORD kWishes = QS_KEY | QS_MOUSEBUTTON | QS_PAINT;
    return MsgWaitForMultipleObjectsEx(0, nullptr, kMomentMs, kWishes, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

} // namespace

CLink* GetTheLink()
{
    static CLink link;
    return &link;
}

CLink::~CLink()
{
    FX_DEINIT();
}

void CLink::Load()
{
    char program[MAX_PATH];
    if (m_driverLoaded || GetModuleFileNameA(AfxGetInstanceHandle(), program, MAX_PATH) == MAX_PATH)
        return;
    CFileName driver(program);
    driver.ReplaceName(kDriverFile);
    m_driverLoaded = FX_INITLIB(driver) == kDriverReady;
}

bool CLink::CheckLink(CStatusBar* bar, int pane)
{
    if (IsBusy())
        return true;
    const auto busy = MarkBusy();
    Load();
    const bool startsScanning = !std::exchange(m_scanningSetUp, true);
    if (startsScanning)
        FX_SETUPSCANNING(FX_GETPORTS() & kScannedPorts);

    const bool wasConnected = IsConnected();
    if (wasConnected)
        Watch();
    else
        Scan();
    if (bar && (startsScanning || IsConnected() != wasConnected))
        bar->SetPaneText(pane, GetStatusText());
    return IsConnected();
}

CString CLink::GetStatusText() const
{
    if (!m_peer)
        return LoadText(IDS_LINK_WAITING);
    return FormatText("%s:%s", LoadText(IDS_LINK_CONNECTED), LoadText(IDS_LINK_PORT_COM1 + *m_peer - 1));
}

void CLink::Scan()
{
    const WORD peer = FX_SCANMACHINES(0);
    if (peer == kNoPeer)
        return;
    m_peer = peer;
    m_countdown = kSilentPolls;
    GetObjectManager()->SetRemote(std::make_shared<CLinkClient>(static_cast<CLinkTransport&>(*this)));
}

void CLink::Watch()
{
    const LinkStatus status = FX_CHECKLINK();
    if (status == LinkStatus::Silent && --m_countdown > 0)
        return;
    m_countdown = kSilentPolls;
    if (status == LinkStatus::PacketWaiting)
        ServeRequests();
    else if (status == LinkStatus::Silent && LinkTimedOut() != IDRETRY) {
        Disconnect();
        PostReread();
    }
}

/// Requests come in runs, which would crawl at one for each tick of the timer.
void CLink::ServeRequests()
{
    const DWORD start = GetTickCount();
    do {
        if (FX_CHECKLINK() != LinkStatus::PacketWaiting)
            continue;
        if (const auto request = GetData())
            Serve(*request);
    } while (IsConnected() && GetTickCount() - start < kServingPeriodMs && !WaitForUser());
}

void CLink::Disconnect()
{
    if (std::exchange(m_peer, std::nullopt) && m_scanningSetUp)
        FX_CLEARCONNECTIONPORT();
    GetObjectManager()->SetRemote(nullptr);
    m_server.DeleteServerNodes();
}

void CLink::CloseLink(CStatusBar* bar, int pane)
{
    FX_STOPSCANNING();
    m_scanningSetUp = false;
    Disconnect();
    if (bar)
        bar->SetPaneText(pane, "");
    PostReread();
}

/// A pane that shows the other PC falls back to its own drives when it rereads.
void CLink::PostReread()
{
    if (CWnd* window = AfxGetMainWnd())
        window->PostMessage(WM_COMMAND, ID_PANEL_REREAD);
}

int CLink::LinkTimedOut()
{
    return AfxMessageBox(IDS_LINK_TIMED_OUT, MB_RETRYCANCEL | MB_ICONEXCLAMATION);
}

template <class Attempt>
bool CLink::Transfer(Attempt attempt)
{
    const auto busy = MarkBusy();
    m_countdown = kSilentPolls;
    while (IsConnected()) {
        if (attempt() == kPacketMoved)
            return true;
        if (LinkTimedOut() != IDRETRY)
            CloseLink();
    }
    return false;
}

bool CLink::SendData(const LinkPacket& packet)
{
    const auto command = static_cast<WORD>(packet.command);
    const auto length = static_cast<WORD>(packet.data.size());
    return Transfer([&] { return FX_SENDPACKETCMD(command, packet.data.data(), length, kTransferSeconds); });
}

std::optional<LinkPacket> CLink::GetData()
{
    Bytes data(kMaxPacketSize);
    WORD command = 0;
    WORD length = 0;
    if (!Transfer([&] { return FX_GETPACKETCMD(&command, data.data(), &length, kTransferSeconds); }))
        return std::nullopt;
    data.resize(length);
    return LinkPacket{LinkCommand{command}, std::move(data)};
}
