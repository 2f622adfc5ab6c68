#pragma once

#include "framework/EntryName.h"
#include "obj/HostApp.h"

#include <cwchar>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// The least that the libraries need as their application object. Tests that open panes derive from it.
class CTestHostApp : public CYKHostApp {
public:
    struct Message {
        CString text;
        UINT style;
    };

    /// The profile is HKEY_CURRENT_USER\Software\<kName>.
    static constexpr char kName[] = "YK Test Host";

    CTestHostApp() : CYKHostApp(kName) {}

    void SetPrinterDevice(HGLOBAL, HGLOBAL) override { ADD_FAILURE() << "this application has no printer"; }
    void AddPaneTemplate(UINT, PaneKind, const CRuntimeClass*, const CRuntimeClass*, const CRuntimeClass*) override
    {
        ADD_FAILURE() << "this application has no panes";
    }
    bool CreatePaneOfKind(PaneKind) override { return false; }
    void WinHelp(const char*, UINT, ULONG_PTR topic) override { helpTopics.push_back(topic); }

    int DoMessageBox(const char* text, UINT style) override
    {
        messages.push_back({text, style});
        if (answers.empty())
            return CYKHostApp::DoMessageBox(text, style);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    /// A text that the code page cannot hold comes to DoMessageBox in UTF-8, as the tests spell it.
    int DoWideMessageBox(const wchar_t* text, UINT style) override
    {
        if (EncodeText(text, CP_ACP))
            return CYKHostApp::DoWideMessageBox(text, style);
        std::string utf8(4 * std::wcslen(text) + 1, '\0');
        utf8.resize(
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
        return DoMessageBox(utf8.c_str(), style);
    }

    /// The buttons that answer the next message boxes unseen. When they run out, real boxes are shown.
    std::deque<int> answers;
    std::vector<Message> messages;
    std::vector<ULONG_PTR> helpTopics;
};

/// Runs each test inside an application whose settings were loaded from an empty profile.
/// The test program links YK_OBJ and yk_resources.
template <class App>
class HostAppTestWith : public testing::Test {
protected:
    HostAppTestWith()
    {
        DeleteProfile();
        RestartApp();
    }

    ~HostAppTestWith() override
    {
        EXPECT_TRUE(!app || app->answers.empty()) << "an expected message box did not come";
        app.reset();
        DeleteProfile();
    }

    /// Ends the application, which stores its settings as at exit, and starts a new one on the same profile.
    void RestartApp()
    {
        app.reset();
        app = std::make_unique<App>();
        app->GetSettings().LoadSettings();
    }

    std::unique_ptr<App> app;

private:
    static void DeleteProfile() { CRegKey::DeleteTree(HKEY_CURRENT_USER, CString("Software\\") + App::kName); }
};

using HostAppTest = HostAppTestWith<CTestHostApp>;
