#pragma once

#include "framework/Bytes.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <optional>

/// An open serial port, on which one read and one write can be under way. No call waits.
class CSerialPort {
public:
    CSerialPort(const CString& name, unsigned baud);
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;
    ~CSerialPort();

    /// False when it could not be opened or has failed since, as an adapter does that is pulled out.
    bool IsGood() const { return m_isGood; }

    /// What has arrived. The next read starts with the next call.
    Bytes Read();
    bool CanWrite() { return Finish(m_write).has_value(); }
    /// Only after CanWrite has answered true.
    void Write(Bytes bytes);

    /// Each is signalled while a transfer has ended that Read or CanWrite has not yet seen.
    HANDLE ReadEvent() const { return m_read.event.Get(); }
    HANDLE WriteEvent() const { return m_write.event.Get(); }

private:
    struct Transfer {
        UniqueKernelObject event{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        OVERLAPPED overlapped{};
        Bytes buffer;
        bool isPending = false;
    };

    bool Configure(unsigned baud);
    void NoteStart(Transfer& transfer, bool succeeded);
    /// The number of bytes moved; none while the transfer goes on.
    std::optional<DWORD> Finish(Transfer& transfer);

    UniqueFile m_port;
    Transfer m_read;
    Transfer m_write;
    bool m_isGood;
};
