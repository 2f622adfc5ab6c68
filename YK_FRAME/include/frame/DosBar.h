#pragma once

#include "frame/Api.h"
#include "frame/CmdLine.h"
#include "framework/StatusBar.h"

/// The bar below the panes that the command line fills.
class YK_FRAME_API CYKDosBar : public CStatusBar {
public:
    CYKCmdLine* GetCmdLine() { return &m_cmdLine; }
    void SetDosPath(const char* path) { m_cmdLine.SetDosPath(path); }
    void SetCommand(const char* text, bool append) { m_cmdLine.SetCommand(text, append); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate();
    void OnSize();
    HBRUSH OnEditColors(HDC dc, HWND edit);

    CYKCmdLine m_cmdLine;
};
