#pragma once

#include "obj/link/LinkServer.h"

class CStatusBar;

/// The cable link to a second PC. It has no thread: the main window's timer polls it, and the proxies of that PC's
/// objects make their requests through it.
class YK_OBJ_API CLink : private CLinkTransport {
public:
    ~CLink() override;

    bool IsConnected() const { return m_peer.has_value(); }
    /// The poll: looks for the other PC, serves it and notices its loss. A change of state is shown in the pane of
    /// the bar, if there is one. Answers whether the link is up.
    bool CheckLink(CStatusBar* bar, int pane);
    /// Drops the link, closes the ports, and has the active pane reread.
    void CloseLink(CStatusBar* bar = nullptr, int pane = 0);

private:
    friend YK_OBJ_API CLink* GetTheLink();

    CLink() = default;

    bool SendData(const LinkPacket& packet) override;
    std::optional<LinkPacket> GetData() override;
    void Serve(const LinkPacket& request) override { m_server.CommsServer(request); }
    void Drop() override { CloseLink(); }

    void Load();
    void Scan();
    void Watch();
    void ServeRequests();
    void Disconnect();
    static void PostReread();
    template <class Attempt>
    bool Transfer(Attempt attempt);
    /// Asks the user: IDRETRY or IDCANCEL.
    int LinkTimedOut();
    CString GetStatusText() const;

    CLinkServer m_server{*this};
    std::optional<uint16_t> m_peer;
    bool m_driverLoaded = false;
    bool m_scanningSetUp = false;
    int m_countdown = 0; // The polls that the peer may still stay silent for.
};

/// The one link.
YK_OBJ_API CLink* GetTheLink();
