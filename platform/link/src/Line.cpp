/*
 * Runs a serial port on a thread of its own and lets the caller exchange packets through the
 * channel that both share. Run opens the port and Work moves bytes between it and m_channel, while
 * Check, Send and Receive touch only the channel, under m_mutex. Three events join the two sides:
 * m_stop ends the thread, m_hasOutput wakes it for a new packet, and m_hadInput wakes a caller
 * that waits in Await.
 */
#include "Line.h"

#include "SerialPort.h"

using namespace std::chrono_literals;

namespace {

constexpr DWORD kTickMs = 20;
constexpr DWORD kReopenMs = 500;
constexpr auto kLongestSilence = 4s;

CChannel::Time Now()
{
    return std::chrono::steady_clock::now();
}

} // namespace

CLine::CLine(const CString& portName, unsigned baud, uint32_t session)
    : m_portName(portName), m_baud(baud), m_channel(session, baud)
{
    // The thread uses all three events, so it starts only if they exist. Without it the line stays
    // as it is and moves no bytes.
    if (m_stop && m_hasOutput && m_hadInput)
        m_thread.Reset(CreateThread(nullptr, 0, ThreadEntry, this, 0, nullptr));
}

// No lock is taken here: when the process ends, the system may have stopped the thread while it held one.
CLine::~CLine()
{
    // The thread uses the members of this object, so they may only go once it has ended. If the
    // stop cannot be signalled, there is no endless wait.
    if (m_thread && SetEvent(m_stop.Get()))
        WaitForSingleObject(m_thread.Get(), INFINITE);
}

DWORD WINAPI CLine::ThreadEntry(void* line)
{
    // An exception must not leave the entry function of a thread, as that would end the whole
    // process.
    try {
        static_cast<CLine*>(line)->Run();
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        // The line falls silent, which both ends report.
        return EXIT_FAILURE;
    }
}

void CLine::Run()
{
    // The port is closed at the end of each round, before the pause. m_stop is reset by hand only,
    // so it still counts here after Work has seen it, and the loop ends at once.
    do {
        CSerialPort port(m_portName, m_baud);
        Work(port);
    } while (WaitForSingleObject(m_stop.Get(), kReopenMs) == WAIT_TIMEOUT);
}

/// Ends when the port fails or the line is stopped.
void CLine::Work(CSerialPort& port)
{
    // The stop event stands first because the wait reports the lowest signalled index, so steady
    // traffic cannot hide it.
    const HANDLE events[] = {m_stop.Get(), m_hasOutput.Get(), port.ReadEvent(), port.WriteEvent()};
    while (port.IsGood()) {
        // Only this thread uses the port, so the lock is needed for the channel alone.
        const Bytes input = port.Read();
        const bool canWrite = port.CanWrite();
        Bytes output;
        DWORD wait = 0;
        {
            const std::lock_guard lock(m_mutex);
            m_channel.Receive(input, Now());
            if (canWrite)
                output = m_channel.TakeOutput(Now());
            // Not beyond the moment when a frame falls due, so that a lost one is repeated on time. A port that is
            // still writing says when it is done.
            const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(m_channel.NextDue() - Now()).count();
            // After input the wait stays zero, so that the next read starts at once. Otherwise,
            // with the port free, a frame due in 7 ms gives 7, one that is overdue gives 1, and
            // one due in 900 ms gives 20.
            if (input.empty())
                wait = canWrite ? static_cast<DWORD>(std::clamp<long long>(untilDue, 1, kTickMs)) : kTickMs;
        }
        // There is output only if CanWrite answered true in this round, as Write demands.
        if (!output.empty())
            port.Write(std::move(output));
        if (!input.empty())
            SetEvent(m_hadInput.Get());
        if (WaitForMultipleObjects(std::size(events), events, FALSE, wait) == WAIT_OBJECT_0)
            return;
    }
}

bool CLine::HasPeer()
{
    const std::lock_guard lock(m_mutex);
    return m_channel.IsConnected();
}

LinkStatus CLine::Check()
{
    const std::lock_guard lock(m_mutex);
    // The exchange stores the new time and yields the one from the previous call; if they differ,
    // something was heard in between. It runs before the packet is looked for, so that the time is
    // noted in either case.
    const bool wasHeard = std::exchange(m_heardAtLastCheck, m_channel.LastHeard()) != m_channel.LastHeard();
    if (m_channel.HasPacket())
        return LinkStatus::PacketWaiting;
    return wasHeard ? LinkStatus::Alive : LinkStatus::Silent;
}

bool CLine::Send(const LinePacket& packet, std::chrono::seconds patience)
{
    // A packet that failed last time is still in the channel, so sending an equal one again only
    // goes on waiting for it. A different packet is queued in addition, and the wait then covers
    // both.
    if (std::exchange(m_unconfirmed, std::nullopt) != packet) {
        const std::lock_guard lock(m_mutex);
        m_channel.Send(packet);
        SetEvent(m_hasOutput.Get());
    }
    if (!Await(&CChannel::IsAllDelivered, patience))
        m_unconfirmed = packet;
    return !m_unconfirmed;
}

std::optional<LinePacket> CLine::Receive(std::chrono::seconds patience)
{
    if (!Await(&CChannel::HasPacket, patience))
        return std::nullopt;
    const std::lock_guard lock(m_mutex);
    return m_channel.TakePacket();
}

// The condition is tested before the time-outs, so a patience of zero still gets one look.
bool CLine::Await(bool (CChannel::*condition)() const, std::chrono::seconds patience)
{
    const CChannel::Time start = Now();
    // Time before the call does not count. If the last progress was 10 s ago and patience is 3 s,
    // the wait ends 3 s after its start, not at once.
    const auto since = [&](CChannel::Time time) { return Now() - std::max(start, time); };
    // The pause sits in the loop header because the lock is released at the end of the body; the
    // thread could not deliver anything while it was held.
    for (;; WaitForSingleObject(m_hadInput.Get(), kTickMs)) {
        const std::lock_guard lock(m_mutex);
        if ((m_channel.*condition)())
            return true;
        if (since(m_channel.LastProgress()) >= patience || since(m_channel.LastHeard()) >= kLongestSilence)
            return false;
    }
}
