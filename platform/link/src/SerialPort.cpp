/*
 * Moves bytes through a serial port with overlapped transfers, one in each direction. NoteStart
 * records whether a transfer is under way, and Finish collects its result once its event is
 * signalled. A failure in either clears m_isGood, which nothing sets again, so a failed port has
 * to be replaced by a new object.
 */
#include "SerialPort.h"

namespace {

constexpr DWORD kQueueSize = 16 * 1024;
constexpr BYTE kDataBits = 8;

} // namespace

// The device prefix is what lets names from COM10 upwards open. m_isGood is declared last, so the
// port and both events exist when it is worked out.
CSerialPort::CSerialPort(const CString& name, unsigned baud)
    : m_port(CreateFileA("\\\\.\\" + name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OVERLAPPED, nullptr)),
      m_isGood(m_port && m_read.event && m_write.event && Configure(baud))
{
}

// CancelIo reaches only transfers started by the calling thread, so the object must be destroyed
// on the thread that used it.
CSerialPort::~CSerialPort()
{
    // The system writes to a transfer until it has ended. Unsent bytes would hold up the closing.
    CancelIo(m_port.Get());
    for (Transfer* transfer : {&m_read, &m_write}) {
        DWORD count;
        if (transfer->isPending)
            GetOverlappedResult(m_port.Get(), &transfer->overlapped, &count, TRUE);
    }
    PurgeComm(m_port.Get(), PURGE_TXCLEAR);
}

/// Eight bits, no parity and no flow control, so that three wires are enough. Only a serial port accepts this.
bool CSerialPort::Configure(unsigned baud)
{
    // The present state is read first, so that fields not set below keep the driver's values.
    DCB state{.DCBlength = sizeof state};
    if (!GetCommState(m_port.Get(), &state))
        return false;
    state.BaudRate = baud;
    state.ByteSize = kDataBits;
    state.Parity = NOPARITY;
    state.StopBits = ONESTOPBIT;
    state.fBinary = TRUE;
    // With fAbortOnError off, a framing or overrun error does not block further transfers.
    state.fParity = state.fErrorChar = state.fNull = state.fAbortOnError = FALSE;
    state.fOutxCtsFlow = state.fOutxDsrFlow = state.fDsrSensitivity = state.fOutX = state.fInX = FALSE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.fRtsControl = RTS_CONTROL_ENABLE;

    // All zeros means no time-outs: a read ends only when it has its full count. Read therefore
    // asks for no more than has arrived, or for one byte.
    COMMTIMEOUTS never{};
    SetupComm(m_port.Get(), kQueueSize, kQueueSize);
    return SetCommState(m_port.Get(), &state) && SetCommTimeouts(m_port.Get(), &never);
}

Bytes CSerialPort::Read()
{
    if (!m_read.isPending) {
        // All that is there, or else the next byte: time-outs that would do the same differ between drivers.
        COMSTAT status{};
        DWORD errors;
        ClearCommError(m_port.Get(), &errors, &status);
        // With 300 bytes queued it asks for 300 and is done at once; with none it asks for 1 and
        // stays pending until a byte comes.
        const DWORD count = std::clamp<DWORD>(status.cbInQue, 1, kQueueSize);
        m_read.buffer.resize(count);
        m_read.overlapped = {.hEvent = ReadEvent()};
        NoteStart(m_read, ReadFile(m_port.Get(), m_read.buffer.data(), count, nullptr, &m_read.overlapped));
    }
    const DWORD arrived = Finish(m_read).value_or(0);
    return Bytes(m_read.buffer.begin(), m_read.buffer.begin() + arrived);
}

void CSerialPort::Write(Bytes bytes)
{
    m_write.buffer = std::move(bytes);
    m_write.overlapped = {.hEvent = WriteEvent()};
    NoteStart(m_write,
              WriteFile(m_port.Get(), m_write.buffer.data(), m_write.buffer.size(), nullptr, &m_write.overlapped));
}

// Must directly follow the call that starts the transfer, since it reads the last error. A
// transfer that completes at once counts as pending too, because its event is signalled and Finish
// collects it like the others.
void CSerialPort::NoteStart(Transfer& transfer, bool succeeded)
{
    transfer.isPending = succeeded || GetLastError() == ERROR_IO_PENDING;
    m_isGood = m_isGood && transfer.isPending;
}

std::optional<DWORD> CSerialPort::Finish(Transfer& transfer)
{
    DWORD count = 0;
    // With nothing under way the answer is zero, not none, which is why CanWrite is true before
    // the first write.
    if (!transfer.isPending)
        return count;
    if (WaitForSingleObject(transfer.event.Get(), 0) != WAIT_OBJECT_0)
        return std::nullopt;
    // The result is fetched before m_isGood is tested, so that it is collected even from a port
    // that has already failed.
    m_isGood = GetOverlappedResult(m_port.Get(), &transfer.overlapped, &count, FALSE) && m_isGood;
    transfer.isPending = false;
    // The event is reset by hand only; left signalled, it would keep waking whoever waits on it.
    ResetEvent(transfer.event.Get());
    return m_isGood ? count : 0;
}
