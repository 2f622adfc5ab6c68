#pragma once

#include "framework/Handle.h"
#include "framework/String.h"
#include "link/Channel.h"
#include "link/Driver.h"

#include <mutex>

class CSerialPort;

/// A channel on a port. Its thread opens the port, opens it again when it has failed, and keeps the peer answered
/// whatever the program is busy with.
class CLine {
public:
    CLine(const CString& portName, unsigned baud, uint32_t session);
    CLine(const CLine&) = delete;
    CLine& operator=(const CLine&) = delete;
    ~CLine();

    const CString& GetPortName() const { return m_portName; }
    bool HasPeer();
    LinkStatus Check();
    bool Send(const LinePacket& packet, std::chrono::seconds patience);
    std::optional<LinePacket> Receive(std::chrono::seconds patience);

private:
    static DWORD WINAPI ThreadEntry(void* line);
    void Run();
    void Work(CSerialPort& port);
    bool Await(bool (CChannel::*condition)() const, std::chrono::seconds patience);

    const CString m_portName;
    const unsigned m_baud;

    std::mutex m_mutex;
    CChannel m_channel; // Guarded by the mutex.

    CChannel::Time m_heardAtLastCheck;
    std::optional<LinePacket> m_unconfirmed; // Its sending failed, but it is still in the channel.

    UniqueKernelObject m_stop{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    UniqueKernelObject m_hasOutput{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueKernelObject m_hadInput{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueKernelObject m_thread;
};
