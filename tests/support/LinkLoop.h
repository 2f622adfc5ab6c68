#pragma once

#include "obj/ObjectManager.h"
#include "obj/link/LinkClient.h"
#include "obj/link/LinkServer.h"

#include <deque>
#include <functional>

/// Links this process to itself without a cable, so that each of its files is also one of "the other PC".
class LinkLoop {
public:
    class End : public CLinkTransport {
    public:
        End(LinkLoop& loop, End& other) : m_loop(loop), m_other(other) {}

        bool SendData(const LinkPacket& packet) override
        {
            if (++m_loop.packetCount == m_loop.cutAtPacket)
                Drop();
            if (!m_loop.IsUp())
                return false;
            sent.push_back(packet);
            m_other.inbox.push_back(packet);
            if (tamper)
                tamper(m_other.inbox.back());
            return true;
        }

        /// The far end works while the near one waits. A packet that will never come is a time-out.
        std::optional<LinkPacket> GetData() override
        {
            while (this == &m_loop.here && inbox.empty() && !m_other.inbox.empty())
                m_other.Serve(*m_other.GetData());
            if (inbox.empty()) {
                Drop();
                return std::nullopt;
            }
            LinkPacket packet = std::move(inbox.front());
            inbox.pop_front();
            return packet;
        }

        void Serve(const LinkPacket& request) override { server.CommsServer(request); }
        void Drop() override { m_loop.Cut(); }

        CLinkServer server{*this};
        std::deque<LinkPacket> inbox;
        std::vector<LinkPacket> sent;
        std::function<void(LinkPacket&)> tamper; ///< changes what this end sends

    private:
        LinkLoop& m_loop;
        End& m_other;
    };

    LinkLoop() : here(*this, there), there(*this, here) { Join(); }
    ~LinkLoop() { Cut(); }

    bool IsUp() const { return GetObjectManager()->GetRemote() != nullptr; }
    void Join() { GetObjectManager()->SetRemote(std::make_shared<CLinkClient>(here)); }

    void Cut()
    {
        GetObjectManager()->SetRemote(nullptr);
        for (End* end : {&here, &there}) {
            end->inbox.clear();
            end->server.DeleteServerNodes();
        }
    }

    End here;  ///< the client's end
    End there; ///< the server's
    size_t packetCount = 0;
    size_t cutAtPacket = 0;
};
