/*
 * Checks the shared dialog class with its histories, help and picture button, and the two ways of
 * pumping waiting messages. The fixture holds an application object that gives the dialogs a
 * profile to store in and records requests for help. Dialogs are modeless and get a combo box at
 * run time, so the tests can send messages without a user. Histories are checked by opening one
 * dialog after another on the same profile section.
 */
#include "util/YKDialog.h"

#include "common/PictureButton.h"
#include "framework/Gdi.h"
#include "framework/WinApp.h"
#include "resources/DialogIds.h"
#include "resources/HelpTopics.h"
#include "resources/ObjectIds.h"
#include "support/Wait.h"
#include "util/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kComboId = 100;
constexpr char kSection[] = "MRU\\Test";
const CRect kComboRect(10, 10, 210, 150);
using Texts = std::vector<std::string>;

class CHelpRecorder : public CWinApp {
public:
    // Deleting the section gives each test an empty history, since the fixture makes a new
    // recorder for each.
    CHelpRecorder() : CWinApp("YK dialog tests") { DeleteProfileSection("MRU"); }

    void WinHelp(const char* helpFile, UINT command, ULONG_PTR topic) override
    {
        EXPECT_TRUE(CString(helpFile).EndsWith("\\BIN\\YK.HLP>TASK"));
        EXPECT_EQ(command, UINT{HELP_CONTEXT});
        topics.push_back(topic);
    }

    std::vector<ULONG_PTR> topics;
};

/// A modeless dialog with a combo box added to a template of the program.
class CComboDialog : public CYKDialog {
public:
    explicit CComboDialog(DWORD comboStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL) : CYKDialog(IDD_DRIVE_LETTER)
    {
        // The dialog must exist first, because it becomes the parent of the combo box.
        Create(nullptr);
        combo.Create(WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | comboStyle, kComboRect, *this, kComboId);
    }

    using CYKDialog::AddHistory;

    Texts Entries() const
    {
        Texts entries;
        for (int index = 0; index < combo.SendMessage(CB_GETCOUNT); ++index) {
            // CB_GETLBTEXT is given no size, so the buffer must hold the longest entry. The tests
            // go up to MAX_PATH - 1 characters.
            char text[1000];
            combo.SendMessage(CB_GETLBTEXT, index, text);
            entries.push_back(text);
        }
        return entries;
    }

    CWnd combo;
};

class DialogTest : public testing::Test {
protected:
    /// Opens a dialog with a history of three, enters a text, and answers the entries that it offered.
    static Texts Enter(const char* text)
    {
        CComboDialog dialog;
        CMruCombo history;
        // Create fills the list from the profile, so the entries answered at the end are those
        // from earlier dialogs, without the text just entered.
        EXPECT_TRUE(history.Create(kComboId, kSection, 3, &dialog));
        dialog.combo.SetWindowText(text);
        EXPECT_TRUE(history.Archive());
        // A text can be archived once per history, so the second call fails. An empty text stores
        // nothing and succeeds both times.
        EXPECT_EQ(history.Archive(), *text == '\0');
        return dialog.Entries();
    }

    std::string Stored(const char* entry) const { return app.GetProfileString(kSection, entry).Str(); }

    CHelpRecorder app;
};

} // namespace

TEST_F(DialogTest, HistoryKeepsTheLatestTextsUnderLetters)
{
    EXPECT_EQ(Enter("one"), Texts{});
    Enter("two");
    Enter("three");
    EXPECT_EQ(Enter("ONE"), (Texts{"three", "two", "one"}));
    // The texts lie under the letters a, b and c, and MRULIST names them from the latest back.
    // "ONE" matches "one" without regard to case, so a moves to the front and the old spelling
    // stays.
    EXPECT_EQ(Stored("MRULIST"), "acb");
    EXPECT_EQ(Stored("a"), "one");

    const std::string longPath(MAX_PATH - 1, 'x');
    Enter(longPath.c_str());
    // With three entries the list is full, so the new text takes over b, the letter of the oldest,
    // "two".
    EXPECT_EQ(Stored("MRULIST"), "bac");
    EXPECT_EQ(Enter(""), (Texts{longPath, "one", "three"}));
    EXPECT_EQ(Stored("MRULIST"), "bac");
}

TEST_F(DialogTest, HistorySurvivesADamagedOrder)
{
    // The unknown letter and the repeated b are both ignored, which leaves one entry.
    app.WriteProfileString(kSection, "MRULIST", "b?b");
    app.WriteProfileString(kSection, "b", "kept");
    EXPECT_EQ(Enter("new"), Texts{"kept"});
    EXPECT_EQ(Enter(""), (Texts{"new", "kept"}));
}

TEST_F(DialogTest, ADropDownListKeepsItsIndexWhenTheDialogCloses)
{
    // The first dialog finds nothing stored and selects 0. Choosing 1 and closing it stores the
    // index, which the second dialog restores.
    for (const int expected : {0, 1}) {
        CComboDialog dialog(CBS_DROPDOWNLIST);
        dialog.combo.SendMessage(CB_ADDSTRING, 0, "first");
        dialog.combo.SendMessage(CB_ADDSTRING, 0, "second");
        dialog.AddHistory(kComboId, kSection);
        // A control that does not exist must be passed over quietly.
        dialog.AddHistory(kComboId + 1, "MRU\\No such control");
        EXPECT_EQ(dialog.combo.SendMessage(CB_GETCURSEL), expected);
        dialog.combo.SendMessage(CB_SETCURSEL, 1);
        // The index is saved even when the dialog is cancelled.
        dialog.SendCommand(IDCANCEL);
    }
    // The index is stored in a value that has the same name as its section.
    EXPECT_EQ(app.GetProfileInt(kSection, kSection, 0), 1);
}

TEST_F(DialogTest, HelpComesFromTheButtonTheKeyAndTheContextMenu)
{
    CYKDialog userMenuItem(IDD_USER_MENU_ITEM);
    // The dialog has no window here, so the topic has to come from the template's id.
    userMenuItem.ExecuteCommand(IDC_HELP_BUTTON);

    CComboDialog dialog;
    dialog.ShowWindow(SW_SHOW);
    HELPINFO info{sizeof info};
    dialog.SendMessage(WM_HELP, 0, &info);

    dialog.PostMessage(WM_CHAR, 'h'); // The menu's loop finds it in the queue.
    // The position -1 is what Windows sends when the menu is opened by key.
    dialog.SendMessage(WM_CONTEXTMENU, dialog.GetSafeHwnd(), -1);
    // Delivers the command that the menu has left in the queue, before the topics are compared.
    CheckMessageQueue();
    EXPECT_EQ(app.topics, (std::vector<ULONG_PTR>{HID_USER_MENU, HID_NONE, HID_NONE}));
}

TEST_F(DialogTest, APictureButtonTakesTheEndOfItsBuddyAndShowsItsPicture)
{
    CComboDialog dialog;
    CPictureButton button;
    button.Create(WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 5, 5), dialog, IDC_BROWSE);
    EXPECT_FALSE(button.LoadBitmap(1));
    ASSERT_TRUE(button.LoadBitmap(IDB_BROWSE));
    button.AssignBuddyControl(kComboId + 1);
    // Without a buddy to attach to, the button stays where it was.
    EXPECT_EQ(button.GetRectInParent(), CRect(0, 0, 5, 5));

    const CRect whole = dialog.combo.GetRectInParent();
    button.AssignBuddyControl(kComboId);
    // The combo box gives up the width of the picture plus 9 pixels. With its right end at 210 and
    // a picture 16 wide, the edge would be 185 and the button would run from 186 to 210.
    const int edge = whole.right - (CBitmap::Load(IDB_BROWSE).GetSize().cx + 6 + 3);
    EXPECT_EQ(dialog.combo.GetRectInParent(), CRect(whole.left, whole.top, edge, whole.bottom));
    EXPECT_EQ(button.GetRectInParent(), CRect(edge + 1, whole.top, whole.right, whole.bottom));

    const CRect area = button.GetClientRect();
    const CMemoryDC dc(CClientDC(button), area.Size());
    // The button paints into the given device context, so its picture can be read from memory
    // instead of the screen.
    button.SendMessage(WM_PAINT, HDC(dc));
    const COLORREF centre = GetPixel(dc, area.CenterPoint().x, area.CenterPoint().y);
    // Yellow has much red and little blue. The margin avoids depending on an exact colour.
    EXPECT_GT(GetRValue(centre), GetBValue(centre) + 50) << "the folder is yellow";
}

TEST(MessageQueue, DispatchesWhatWaitsAndKeepsARequestToQuit)
{
    const UniqueWindow edit(CreateWindow(WC_EDIT, "", WS_POPUP, 0, 0, 99, 20, nullptr, nullptr, nullptr, nullptr));
    PostMessage(edit.Get(), WM_CHAR, 'o', 0);
    PostMessage(edit.Get(), WM_CHAR, 'k', 0);
    // The request to quit comes before the pump runs, so the pump meets it. It must deliver both
    // letters and still leave WM_QUIT, with its exit code, for the outer message loop.
    PostQuitMessage(7);
    CheckMessageQueue();
    EXPECT_STREQ(WindowRef(edit.Get()).GetWindowText(), "ok");

    MSG message{};
    PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);
}

TEST(MessageQueue, ATimedPumpDispatchesAtOnceAndThenAfterEachInterval)
{
    const UniqueWindow edit(CreateWindow(WC_EDIT, "", WS_POPUP, 0, 0, 99, 20, nullptr, nullptr, nullptr, nullptr));
    CTimedMessagePump pump;
    for (const char character : {'o', 'k'}) {
        // The first round finds the pump due at once, the second has to wait for the interval to
        // pass.
        ASSERT_TRUE(WaitFor([&] { return pump.IsDue(); }));
        PostMessage(edit.Get(), WM_CHAR, character, 0);
        pump.Pump();
        // Pumping starts a new interval, so the pump is not due straight afterwards.
        EXPECT_FALSE(pump.IsDue());
    }
    EXPECT_STREQ(WindowRef(edit.Get()).GetWindowText(), "ok");
}
