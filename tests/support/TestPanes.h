#pragma once

#include "support/AppTest.h"

#include "frame/MainWnd.h"
#include "frame/YKDocument.h"
#include "frame/YKScrollView.h"
#include "frame/YKView.h"
#include "framework/MessageMap.h"
#include "host/FileManagerApp.h"
#include "obj/ObjectManager.h"
#include "resources/MenuIds.h"

/// A panel that notes what it is asked to do.
class TestPanel : public CYKView {
public:
    CUnknownObject* GetActiveObject() override { return cursor ? cursor->Object() : nullptr; }
    void GoToItem(const char* path, const char*) override { visited.push_back(path); }
    void CompleteName(UINT character) override { completed += static_cast<char>(character); }

    NodeRef cursor;
    std::vector<std::string> visited;
    std::string completed;
    std::vector<UINT> keys;
    std::vector<UINT> commands;
    std::vector<std::string> builtIns;

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map = [this]() -> MessageMap {
            MessageMapFor<TestPanel> entries(CYKView::GetMessageMap());
            for (const UINT id : {ID_FILES_COPY, ID_FILES_COPY_BY_NAME, ID_PANEL_SORT_SIZE, ID_PANEL_DRIVE,
                                  ID_FILES_MOVE, ID_FILES_DELETE, ID_PANEL_INVERT_SELECTION})
                entries.Command(id, [](TestPanel& panel, UINT command) { panel.commands.push_back(command); });
            entries.On<WM_KEYDOWN>([](TestPanel& panel, UINT key) { panel.keys.push_back(key); });
            entries.Command(ID_CMDLINE_BUILT_IN, [](TestPanel& panel) {
                panel.builtIns.push_back(GetYKMainWnd()->GetCmdLine()->GetCommand().Str());
            });
            return entries;
        }();
        return map;
    }
};

class TestPanelFrame : public CYKFrameWnd {
    std::span<const UINT> GetStatusIndicators() const override
    {
        static constexpr UINT kOnePane[] = {ID_SEPARATOR};
        return kOnePane;
    }
};

/// Takes the active object as its file, as the real editor does, but refuses one named "bad".
class TestEditorDoc : public CYKDocument {
public:
    bool OnNewDocument() override
    {
        const CUnknownObject* object = GetActiveObject();
        SetTitle(object ? object->GetName() : "bad");
        return GetTitle() != "bad";
    }
    void SetReadOnly(bool on) override { readOnly = on; }

    bool readOnly = false;
};

/// The real application with these panes. Its editor's view has no panel interface.
class TestPanesApp : public CFileManagerApp {
    void RegisterPaneKinds() override
    {
        for (const PaneKind kind :
             {ID_PANEL_BRIEFPANEL, ID_PANEL_FILEPANEL, ID_PANEL_INFO, ID_PANEL_DIRINFO, ID_PANEL_TREE, ID_PANEL_VIEW}) {
            AddPaneTemplate(IDR_PANEL, kind, RUNTIME_CLASS(CYKDocument), RUNTIME_CLASS(TestPanelFrame),
                            RUNTIME_CLASS(TestPanel));
        }
        AddPaneTemplate(IDR_EDITOR, ID_PANEL_EDIT, RUNTIME_CLASS(TestEditorDoc), RUNTIME_CLASS(CYKFrameWnd),
                        RUNTIME_CLASS(CYKScrollView));
    }
};

/// Starts with two brief panels, the right one active. The test program links yk_code and yk_resources.
class TestPanes : public AppTest<TestPanesApp> {
protected:
    static CYKMainWnd& Main() { return *GetYKMainWnd(); }
    static const CYKPaneInfo& Cell(int column, int row = kTopRow) { return *Main().GetPaneInfo(column, row); }
    static CYKFrameWnd& Frame(int column, int row = kTopRow) { return *Cell(column, row).GetFrame(); }
    static TestPanel& Panel(int column) { return dynamic_cast<TestPanel&>(*Frame(column).GetActiveView()); }
    static Window Bar(UINT id) { return ::GetDlgItem(Main(), id); }
    static Window Client() { return Main().GetMDIClient().GetSafeHwnd(); }

    /// A console that is still open would take the keys of the next test.
    static void WaitForConsolesToClose() { EXPECT_SOON_EQ(OpenWindows().size(), 1u); }

    static void Run(UINT command)
    {
        Main().SendCommand(command);
        PumpMessages();
    }

    static void PutCursorOn(int column, std::string_view name)
    {
        Panel(column).cursor =
            GetObjectManager()->AddNewObject(WriteTestFile(name).c_str(), PathMode::Existing, NodeKind::File);
    }

    /// The kinds of the panes on the screen, in the grid's order. No closed pane may have left its window.
    static std::vector<PaneKind> Shown()
    {
        std::vector<PaneKind> kinds;
        for (const CYKPaneInfo& cell : Main().GetGrid().Cells()) {
            if (!cell.IsEmpty() && cell.GetFrame()->IsWindowVisible())
                kinds.push_back(dynamic_cast<CPaneView&>(*cell.GetFrame()->GetActiveView()).GetKindOfView());
        }
        int windows = 0;
        for (HWND pane = GetWindow(Client(), GW_CHILD); pane; pane = GetWindow(pane, GW_HWNDNEXT))
            ++windows;
        EXPECT_EQ(windows, Main().GetGrid().PaneCount());
        return kinds;
    }
};
