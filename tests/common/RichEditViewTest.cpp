/*
 * Runs a rich edit view inside a real document and frame to check that text files keep their
 * bytes, that modifications are noticed, and that searching, replacing, caret keys and clearing
 * behave. CText opens in.txt and saves to out.txt, so the input stays as it was for comparison.
 * The tests drive the view by commands, window messages or real key presses; the last kind needs
 * the window shown and focused. The find dialog stays open beside the view, and its buttons act on
 * whatever the view holds at that moment.
 */
#include "common/RichEditView.h"

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "support/AppTest.h"

#include <dlgs.h>

using namespace std::string_literals;

namespace {

class CTextView : public CRichEditViewOf<CView> {};

/// A text in a window of its own.
class CText : public CDocument {
public:
    explicit CText(const std::string& contents)
    {
        // The document lives on the stack, so closing it must not delete it.
        SetAutoDelete(false);
        const CCreateContext context{RUNTIME_CLASS(CTextView), this};
        auto* frame = new CFrameWnd;
        // The context makes the frame create a CTextView attached to this document. The view has
        // to exist before the document is opened below, since Serialize passes the contents to it.
        frame->LoadFrame(0, CFrameWnd::kDefaultStyle, nullptr, &context);
        frame->InitialUpdateFrame(SW_HIDE);
        EXPECT_TRUE(OnOpenDocument(WriteTestFile("in.txt", contents)));
    }
    ~CText() override { OnCloseDocument(); }

    void Serialize(CArchive& archive) override { View().Serialize(archive); }
    CTextView& View() const { return *static_cast<CTextView*>(GetFirstView()); }
    CRichEdit Edit() const { return View().Edit(); }
    bool Offers(UINT command) const { return *View().GetCommandState(command).Enabled(); }

    std::string Saved()
    {
        EXPECT_TRUE(OnSaveDocument(TestPath("out.txt")));
        return ReadTestFile("out.txt");
    }

    // Leaves the dialog open and returns it, so that a test can go on to click its buttons and
    // change the selection in between.
    Window OpenReplace(const std::string& find, const std::string& replacement) const
    {
        View().ExecuteCommand(ID_EDIT_REPLACE);
        const Window dialog = WaitForWindow("Replace");
        dialog.Item(edt1).SetText(find);
        dialog.Item(edt2).SetText(replacement);
        return dialog;
    }
};

// Control numbers of the common find and replace dialogs of Windows.
constexpr int kFindNextButton = IDOK;
constexpr int kReplaceButton = psh1;
constexpr int kReplaceAllButton = psh2;
constexpr int kMatchCaseBox = chx2;

class RichEditView : public AppTest<> {
    // Loading the library registers the window class of the control, so it must stay loaded as
    // long as a view may exist.
    UniqueModule m_control{LoadLibrary("riched32.dll")};
};

} // namespace

TEST_F(RichEditView, SavesTheBytesThatItOpenedAndWhatWasTyped)
{
    std::string everyByte;
    // Zero is left out, since the control cannot hold it; a later test covers that.
    for (int byte = 1; byte <= UCHAR_MAX; ++byte)
        everyByte += static_cast<char>(byte);
    // Line ends of each kind must survive, even mixed, and a text that looks like RTF must be
    // taken as plain characters.
    for (const std::string& text : {""s, "dos\r\n\r\nend"s, "unix\n\nend\n"s, "mixed\r\r\n\n\rend\r"s, everyByte,
                                    "\xEF\xBB\xBF\xE6\x97\xA5 UTF-8"s, "{\\rtf1 plain}"s}) {
        CText document(text);
        EXPECT_FALSE(document.Edit().GetModify());
        EXPECT_EQ(document.Saved(), text);
        // Both ends lie beyond the text, which puts the caret at its end.
        document.Edit().SetSel({INT_MAX, INT_MAX});
        document.View().SendMessage(WM_CHAR, '!');
        EXPECT_EQ(document.Saved(), text + '!');
    }
}

TEST_F(RichEditView, EveryChangeOfTheTextAndNothingElseCountsAsAModification)
{
    CText document("one two three");
    const CTextView& view = document.View();
    // The id is copied because the returned function outlives this call.
    const auto command = [&](UINT id) { return [&, id] { document.View().ExecuteCommand(id); }; };
    // The steps share one document and build on each other: cut fills the clipboard for paste,
    // clear gives undo something to take back, and undo does the same for redo. Their order
    // matters.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"undo of nothing", [&] { view.SendMessage(EM_UNDO); }},
        {"copy", command(ID_EDIT_COPY)},
        {"cut", command(ID_EDIT_CUT)},
        {"paste", command(ID_EDIT_PASTE)},
        {"clear", command(ID_EDIT_CLEAR)},
        {"undo", command(ID_EDIT_UNDO)},
        {"redo", [&] { view.SendMessage(EM_REDO); }},
        {"replace", [&] { document.Edit().ReplaceSel("other"); }},
        {"replace by nothing", [&] { document.Edit().ReplaceSel(""); }},
        {"backspace", [&] { view.SendMessage(WM_KEYDOWN, VK_BACK); }},
        {"enter", [&] { view.SendMessage(WM_CHAR, VK_RETURN); }},
        {"arrow", [&] { view.SendMessage(WM_KEYDOWN, VK_RIGHT); }},
        {"select all", command(ID_EDIT_SELECT_ALL)},
        {"resize", [&] { view.MoveWindow(CRect(0, 0, 200, 200)); }},
        {"colours", [&] { view.SendMessage(WM_SYSCOLORCHANGE); }},
        {"font", [&] { document.Edit().SetDefaultFormat(document.Edit().GetDefaultFormat()); }},
    };
    for (const auto& [name, step] : steps) {
        const std::string before = document.Saved();
        // Two selected characters give cut, clear and replace something to remove. The flag is
        // reset afterwards, so that only the step can set it.
        document.Edit().SetSel({0, 2});
        document.Edit().SetModify(false);
        step();
        // The saved bytes decide what is expected, so a step that changes nothing must leave the
        // flag unset.
        EXPECT_EQ(document.Edit().GetModify(), document.Saved() != before) << name;
    }
}

TEST_F(RichEditView, ALineBreakAtTheEndOfAStreamBufferIsOneBreak)
{
    // The CR is byte 4096 and the LF byte 4097, so a buffer of 4096 bytes parts them. Taken as two
    // breaks, they would give three lines.
    const CText document(std::string(4095, 'x') + "\r\ny");
    EXPECT_EQ(document.View().SendMessage(EM_GETLINECOUNT), 2);
}

TEST_F(RichEditView, ATextThatTheControlCannotHoldIsReadOnlyAndNeverSaved)
{
    // A zero byte, a second byte order mark after the first, and one character more than the
    // limit.
    const std::pair<std::string, const char*> cases[] = {
        {"before\0after"s, "zero bytes"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\xE6\x97\xA5", "would be lost"},
        {std::string(CRichEdit::kTextLimit + 1, 'x'), "too long"},
    };
    for (const auto& [text, reason] : cases) {
        CText document(text);
        // Asking for write access must not lift the lock while the view holds only part of the
        // file.
        document.View().SetReadOnly(false);
        EXPECT_TRUE(document.Edit().IsReadOnly());
        EXPECT_FALSE(document.Offers(ID_EDIT_REPLACE));
        // Has to be set up first, because the box opens during the save below.
        ExpectMessageBox(reason);
        EXPECT_FALSE(document.DoFileSave());
        EXPECT_TRUE(ReadTestFile("in.txt") == text);

        // Nothing of the refused file is left after this, so editing and saving are allowed again.
        document.View().ClearText();
        EXPECT_FALSE(document.Edit().IsReadOnly());
        EXPECT_EQ(document.Saved(), "");
    }
}

TEST_F(RichEditView, OnlyLaterSequencesOfSearchesWrap)
{
    const CText document("cat Cat cat");
    document.Edit().SetSel({2, 2});
    const Window dialog = document.OpenReplace("cat", "");
    std::vector<int> positions;
    for (int search = 0; search < 6; ++search) {
        dialog.Item(kFindNextButton).Click();
        positions.push_back(document.Edit().GetSel().start);
    }
    // Matches start at 0, 4 and 8. From 2 the first sequence finds 4 and 8, then ends and leaves
    // the selection alone. The next one wraps to 0 and 4 and ends before it returns to 8, where it
    // began.
    EXPECT_THAT(positions, testing::ElementsAre(4, 8, 8, 0, 4, 4));
}

TEST_F(RichEditView, ReplacesEachOccurrenceOnce)
{
    CText document("cat Cat cat");
    // A text that does not occur must leave the document unmodified.
    const Window dialog = document.OpenReplace("dog", "cats");
    dialog.Item(kReplaceAllButton).Click();
    EXPECT_FALSE(document.Edit().GetModify());
    EXPECT_EQ(dialog.Item(IDCANCEL).Text(), "Close");

    dialog.Item(edt1).SetText("cat");
    // Starts at the middle match, yet the one before it is replaced too. Since cats contains cat,
    // searching the new text again would give catss.
    document.Edit().SetSel({4, 7});
    dialog.Item(kReplaceAllButton).Click();
    EXPECT_EQ(document.Saved(), "cats cats cats");

    // A sequence that began further on must not come back over what is replaced now.
    document.Edit().SetSel({9, 9});
    dialog.Item(kFindNextButton).Click();
    document.Edit().SetSel({2, 2});
    dialog.Item(kReplaceAllButton).Click();
    // From 2 the matches at 5 and 10 gain one more s; the one at 0 lies before the caret and
    // stays.
    EXPECT_EQ(document.Saved(), "cats catss catss");
}

TEST_F(RichEditView, ReplaceHeedsCaseAndReadOnly)
{
    CText document("Cat cat");
    const Window dialog = document.OpenReplace("cat", "dog");
    dialog.Item(kMatchCaseBox).SetChecked();
    document.Edit().SetSel({0, 3});
    // The selected Cat differs in case, so Replace leaves it and moves on to the match at 4.
    dialog.Item(kReplaceButton).Click();
    EXPECT_EQ(document.Edit().GetSel().start, 4);
    dialog.Item(kMatchCaseBox).SetChecked(false);

    document.View().SetReadOnly(true);
    // The dialog is still open, but its button must not change a read-only text.
    dialog.Item(kReplaceAllButton).Click();
    EXPECT_EQ(document.Saved(), "Cat cat");

    document.View().SetReadOnly(false);
    document.Edit().SetSel({0, 3});
    // Without the case option the selected Cat is a match and is replaced at once.
    dialog.Item(kReplaceButton).Click();
    EXPECT_EQ(document.Saved(), "dog cat");
}

TEST_F(RichEditView, TheDialogBelongsToOneViewAndGoesWithIt)
{
    CText first("cat");
    const Window firstDialog = first.OpenReplace("cat", "dog");
    // Declared outside the block so that it can be examined after the second document is gone.
    Window findDialog;
    {
        CText second("cat");
        // Opening this dialog closes that of the first view, and the replacement reaches the
        // second text alone.
        second.OpenReplace("cat", "cow").Item(kReplaceAllButton).Click();
        EXPECT_FALSE(firstDialog.Exists());
        EXPECT_EQ(first.Saved() + second.Saved(), "catcow");

        second.Edit().SetSel({0, 2});
        second.View().ExecuteCommand(ID_EDIT_FIND);
        findDialog = WaitForWindow("Find");
        // The selected text becomes the text to find.
        EXPECT_EQ(findDialog.Item(edt1).Text(), "co");
        EXPECT_FALSE(FindOpenWindow("Replace"));
    }
    EXPECT_FALSE(findDialog.Exists());
}

TEST_F(RichEditView, TheCaretStopsOnlyWhereTextCanBeTyped)
{
    for (const std::string lineBreak : {"\r\n", "\n", "\r\r\n"}) {
        // The x typed last marks where the caret ended up or what was selected. Whatever its
        // length, a break counts as one step: from the start of cd, two steps left with Shift
        // select the break and b, which leaves axcd.
        const std::pair<const char*, std::string> cases[] = {
            {"Down Left", "abx" + lineBreak + "cd"},
            {"End Right", "ab" + lineBreak + "xcd"},
            {"Ctrl+Right", "abx" + lineBreak + "cd"},
            {"Ctrl+Right Ctrl+Right", "ab" + lineBreak + "xcd"},
            {"Right Space Home Ctrl+Shift+Right", "xb" + lineBreak + "cd"},
            {"Down Ctrl+Right Ctrl+Right Right Backspace", "ab" + lineBreak + "cx"},
            {"Right Right", "abx" + lineBreak + "cd"},
            {"Down Shift+Left Shift+Left", "axcd"},
            {"End Shift+Right Shift+Right", "abxd"}};
        for (const auto& [keys, expected] : cases) {
            CText document("ab" + lineBreak + "cd");
            ShowWindow(GetParent(document.View()), SW_SHOW);
            document.View().SetFocus();
            PressKeys("Ctrl+Home "s + keys + " x");
            EXPECT_EQ(document.Saved(), expected) << keys;
        }
    }
}

TEST_F(RichEditView, ADoubleClickSelectsAWordAlsoAtTheEndOfALine)
{
    // A word takes the space after it along, as position 1 shows. Position 7 is the end of the
    // first line and still selects two, 9 is the empty line where nothing is selected, and at 14
    // the full stop divides a from bc.
    const std::pair<int, const char*> cases[] = {{1, "xtwo\r\n\r\na.bc"},
                                                 {5, "one x\r\n\r\na.bc"},
                                                 {7, "one x\r\n\r\na.bc"},
                                                 {9, "one two\r\nx\r\na.bc"},
                                                 {14, "one two\r\n\r\na.x"}};
    for (const auto& [position, expected] : cases) {
        CText document("one two\r\n\r\na.bc");
        ShowWindow(GetParent(document.View()), SW_SHOW);
        // The offset moves the click from the corner of the character into it.
        DoubleClickAt(Window(document.View()), document.Edit().PosFromChar(position) + CSize(1, 1));
        PressKeys("x");
        EXPECT_EQ(document.Saved(), expected) << position;
    }
}

TEST_F(RichEditView, AClearedViewIsANewControlInThePlaceOfTheOldOne)
{
    // Long enough to need scrolling, so the scroll bar styles may change on clearing and are
    // masked out below.
    CText document(std::string(20'000, 'x') + "\r\ncat");
    CTextView& view = document.View();
    ShowWindow(GetParent(view), SW_SHOW);
    const Window dialog = document.OpenReplace("cat", "dog");
    view.SetFocus();
    document.Edit().SetSel({0, 3});
    // Leaves a modification and an undo step, both of which clearing must discard.
    document.Edit().ReplaceSel("abc");
    // Taken before clearing, because the view object then gets another window handle.
    const HWND old = view;
    const DWORD style = view.GetStyle();
    const CRect place = view.GetRectInParent();

    view.ClearText();
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(view.GetStyle() & ~(WS_HSCROLL | WS_VSCROLL), style & ~(WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(view.GetRectInParent(), place);
    // A new control starts without an event mask and with a smaller text limit, so both must be
    // set again. Without ENM_CHANGE it would not report edits.
    EXPECT_EQ(view.SendMessage(EM_GETEVENTMASK), ENM_CHANGE);
    EXPECT_EQ(view.SendMessage(EM_GETLIMITTEXT), CRichEdit::kTextLimit);
    EXPECT_TRUE(view.HasFocus());
    EXPECT_EQ(view.GetParentFrame()->GetActiveView(), &view);
    EXPECT_EQ(document.Edit().GetTextLength(), 0);
    EXPECT_FALSE(document.Edit().GetModify());
    EXPECT_FALSE(document.Edit().CanUndo());

    // The open dialog works on the new control.
    TypeText("cat cat");
    // The typing arrives only if the new control took over the focus.
    EXPECT_TRUE(document.Edit().GetModify());
    document.Edit().SetSel({0, 0});
    dialog.Item(kReplaceAllButton).Click();
    EXPECT_EQ(document.Saved(), "dog dog");
}
