#pragma once

#include "framework/WinApp.h"

/// The scheduler program. It runs as a single copy.
class CSchedApp : public CWinApp {
public:
    /// The profile is named after the program's file.
    CSchedApp();

    /// When a copy is running already, raises that one and answers false.
    bool InitInstance() override;

protected:
    const MessageMap& GetMessageMap() const override;
};
