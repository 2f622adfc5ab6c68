#pragma once

#include "frame/MainWnd.h"
#include "host/FileManagerApp.h"
#include "listing/PanelFrame.h"
#include "listing/PanelView.h"
#include "support/AppTest.h"

/// Runs each test inside the real file manager, with both panels in the test's folder and the left one active.
/// The test program links yk_code and yk_resources.
class PanelsTest : public AppTest<CFileManagerApp> {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        AppTest::SetUp();
        Activate(kLeftColumn);
    }

    static CYKMainWnd& Main() { return *GetYKMainWnd(); }
    static CYkFrame& Frame(int column = kLeftColumn)
    {
        return dynamic_cast<CYkFrame&>(*Main().GetPaneInfo(column, kTopRow)->GetFrame());
    }
    static CPanelListBox& List(int column = kLeftColumn) { return *Frame(column).GetListBox(); }

    static void Activate(int column)
    {
        Frame(column).MDIActivate();
        PumpMessages();
    }

    static void Run(UINT command)
    {
        Main().SendCommand(command);
        PumpMessages();
    }

    /// Shows a folder of the test as it is now, with the cursor on a name.
    static void Show(int column, std::string_view folder = "", const char* name = "..")
    {
        List(column).GoToItem(TestPath(folder).c_str(), "");
        List(column).UpDateFocusList(name);
        List(column).Refresh(false);
    }

    static Names Listed(int column = kLeftColumn) { return Window(List(column)).Items(); }
    static std::string Cursor(int column = kLeftColumn) { return List(column).GetText(List(column).GetCurSel()).Str(); }
    static std::string Path(int column = kLeftColumn) { return List(column).GetPanelPath().Str(); }

    /// In the order of their marking.
    static Names Marked(int column = kLeftColumn)
    {
        Names names;
        for (const NodeHold& node : List(column).GetListing().GetSelectedList())
            names.push_back(node->GetName());
        return names;
    }

    /// The middle of the first cell of an item, in the list's client coordinates.
    static CPoint PointOf(const char* name, int column = kLeftColumn)
    {
        const CRect item = List(column).GetItemRect(List(column).GetListing().FindItem(name, ItemMatch::Whole));
        return CPoint(item.left + List(column).GetColumnWidth(0) / 2, item.CenterPoint().y);
    }
};
