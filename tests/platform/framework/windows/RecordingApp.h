#pragma once

#include "framework/WinApp.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

/// An application that notes its message boxes instead of showing them.
class RecordingApp : public CWinApp {
public:
    RecordingApp() : CWinApp("Windows test") {}

    int DoMessageBox(const char* text, UINT) override
    {
        boxes.emplace_back(text);
        return IDOK;
    }

    std::vector<std::string> boxes;
};
