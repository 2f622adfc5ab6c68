#pragma once

#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Wait.h"

#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <gmock/gmock.h>

/// An application object with nothing but a profile.
class PlainApp : public CWinApp {
public:
    PlainApp() : CWinApp("YK Test") {}
};

/// A fixture whose tests run inside a new application object, in the place of its message loop.
template <class App = PlainApp>
class AppTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_app.InitInstance()); }

    void TearDown() override
    {
        if (CWnd* main = m_app.GetMainWnd())
            main->DestroyWindow();
        m_app.ExitInstance();
    }

    App m_app;
};
