/*
 * Gives tests of the editor pane short ways to the running application's main window, active view
 * and document. The shortcuts look these up afresh at each call, so they follow whichever pane is
 * active and need one to be there.
 */
#pragma once

#include "support/AppTest.h"

#include "frame/MainWnd.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "host/FileManagerApp.h"
#include "obj/ObjectManager.h"
#include "obj/PathNode.h"
#include "resources/MenuIds.h"

/// The editor pane in the real application.
class EditorTest : public AppTest<CFileManagerApp> {
protected:
    void TearDown() override
    {
        // Documents go first, before the base class takes down its part.
        m_app.CloseAllDocuments();
        AppTest::TearDown();
    }

    static CYKMainWnd& Main() { return *GetYKMainWnd(); }
    static CView& View() { return *Main().GetActiveView(); }
    static CDocument& Document() { return *View().GetDocument(); }
    static bool IsEditorOpen() { return Main().GetActivePane()->GetResourceId() == IDR_EDITOR; }
    static bool ShowsText() { return EqualsNoCase(Window(View()).ClassName(), "RICHEDIT"); }
    static bool Offers(UINT command) { return *Main().GetCommandState(command).Enabled(); }

    /// Gives a command for a file.
    static void Open(const std::string& path, UINT command = ID_FILES_EDIT)
    {
        const NodeRef file = GetObjectManager()->AddNewObject(path.c_str(), PathMode::Existing, NodeKind::File);
        // The command finds its file through the main window's object, which is set just for this
        // one command.
        Main().SetObject(file->Object());
        Main().SendCommand(command);
        Main().SetObject(nullptr);
    }

    // Sends the characters straight to the view's window, so neither focus nor keyboard state
    // matters.
    static void Type(std::string_view text)
    {
        for (const char character : text)
            View().SendMessage(WM_CHAR, character);
    }
};
