#pragma once

#include "resources/Commands.h"
#include "support/Cable.h"
#include "support/Program.h"
#include "support/Wait.h"

/// A yk.exe that has link mode switched on and scans one port.
class LinkedProgram : public Program {
public:
    explicit LinkedProgram(const char* port) : Program("yk.exe"), m_window(MainWindow())
    {
        UseLinkPort(port);
        // Sent, so that the port has been read when another user of this registry is given its own.
        m_window.Send(WM_COMMAND, ID_COMMANDS_LINK);
    }

    void Command(UINT id) const { m_window.Command(id); }

    std::string LinkStatusText() const
    {
        constexpr int kMainStatusBar = 59393;
        return Window(GetDlgItem(m_window, kMainStatusBar)).Items().at(1);
    }

private:
    Window m_window;
};
