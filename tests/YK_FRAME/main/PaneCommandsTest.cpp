/*
 * Runs the commands that open, replace, hide and swap panes and checks which kinds are shown,
 * which pane is active and what the settings remember. Most tests put a panel's cursor on a file
 * first, since the editor and viewer commands take their file from there. Prompts are answered by
 * expectations that must be set before the command, as it returns only after its dialog has
 * closed.
 */
#include "support/Screenshot.h"
#include "support/TestPanes.h"

#include <dlgs.h>

using testing::ElementsAre;

class PaneCommands : public TestPanes {
protected:
    // The cast to a reference throws if the active document is not an editor's, which ends the
    // test at once.
    static TestEditorDoc& Editor() { return dynamic_cast<TestEditorDoc&>(*Main().GetActiveDocument()); }

    /// Answers the file prompt, whose title and button say what is done with the file.
    static void RunOnName(UINT command, const std::string& path)
    {
        const bool edit = command == ID_FILES_EDIT_BY_NAME;
        // The handler copies the path and the flag, and it is in place before the command opens
        // the dialog.
        ExpectDialog(edit ? "Edit or Create" : "Open", [=](Window dialog) {
            EXPECT_EQ(dialog.Item(IDOK).Text(), edit ? "&Edit" : "&Open");
            if (edit)
                Screenshot("EditByName", dialog);
            dialog.Descendants("Edit").front().SetText(path);
            dialog.Item(IDOK).Click();
        });
        Run(command);
    }
};

TEST_F(PaneCommands, TheLeftAndRightMenusReachTheirColumnEvenWhenItIsEmpty)
{
    Run(ID_LEFT_TREE);
    Run(ID_RIGHT_SORT_SIZE);
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_TREE, ID_PANEL_BRIEFPANEL));
    EXPECT_EQ(AfxGetRegistry()->window.paneKinds[kTopRow][kLeftColumn], ID_PANEL_TREE);
    EXPECT_EQ(Main().GetCommandState(ID_LEFT_TREE).Checked(), true);
    EXPECT_EQ(Main().GetCommandState(ID_RIGHT_DIRINFO).Enabled(), false);
    // The command of the right menu arrives at the panel as the general one, although the left
    // column is active.
    EXPECT_THAT(Panel(kRightColumn).commands, ElementsAre(ID_PANEL_SORT_SIZE));

    Run(ID_FILE_CLOSE);
    // Sorting needs a panel that is there, so in the empty column it does nothing. The drive
    // command below creates a file panel first and then passes the command on to it.
    Run(ID_LEFT_SORT_SIZE);
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL));
    EXPECT_TRUE(Frame(kRightColumn).IsActive());
    Run(ID_LEFT_DRIVE);
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_FILEPANEL, ID_PANEL_BRIEFPANEL));
    EXPECT_THAT(Panel(kLeftColumn).commands, ElementsAre(ID_PANEL_DRIVE));
}

TEST_F(PaneCommands, EachTogglePutsBackWhatItReplacedAndKeepsTheFocus)
{
    PutCursorOn(kRightColumn, "a.txt");
    const std::pair<UINT, PaneKind> toggles[] = {{ID_WINDOW_TOGGLE_INFO, ID_PANEL_INFO},
                                                 {ID_WINDOW_TOGGLE_DIRINFO, ID_PANEL_DIRINFO},
                                                 {ID_WINDOW_TOGGLE_QUICK_VIEW, ID_PANEL_VIEW}};
    for (const auto& [command, kind] : toggles) {
        // The first run shows the new kind on the left, the second brings back the brief panel.
        // The focus stays on the right both times.
        for (const PaneKind left : {kind, PaneKind{ID_PANEL_BRIEFPANEL}}) {
            Run(command);
            EXPECT_THAT(Shown(), ElementsAre(left, ID_PANEL_BRIEFPANEL));
            EXPECT_TRUE(Panel(kRightColumn).HasFocus());
        }
    }
}

TEST_F(PaneCommands, ColumnsHideShowAndSwap)
{
    Run(ID_WINDOW_TOGGLE_RIGHT);
    EXPECT_EQ(Frame(kLeftColumn).GetRectInParent(), Main().GetMDIClient().GetClientRect());
    EXPECT_EQ(Panel(kLeftColumn).GetNextView(), nullptr);
    EXPECT_FALSE(AfxGetRegistry()->window.columnShown[kRightColumn]);
    Run(ID_WINDOW_TOGGLE_LEFT);
    EXPECT_EQ(Shown().size(), 1u) << "the only column stays";

    Run(ID_WINDOW_TWO_PANELS);
    // The reference stays valid over the swap, since the panes change places and are not created
    // anew.
    TestPanel& active = Panel(kLeftColumn);
    EXPECT_TRUE(active.HasFocus());
    EXPECT_THAT(Main().GetWindowText().Str(), testing::HasSubstr("Left"));
    Run(ID_WINDOW_SWAP_PANELS);
    EXPECT_EQ(Panel(kLeftColumn).GetNextView(), &active);
    // The same panel now lies on the right, and the window title follows it.
    EXPECT_GT(active.GetWindowRect().left, Panel(kLeftColumn).GetWindowRect().left);
    EXPECT_THAT(Main().GetWindowText().Str(), testing::HasSubstr("Right"));
}

TEST_F(PaneCommands, AnEditorOnTopGetsTheFileOfThePanelThatItReplaces)
{
    PutCursorOn(kRightColumn, "a.txt");
    Run(ID_PANEL_EDIT);
    EXPECT_EQ(Editor().GetTitle(), "a.txt");
    EXPECT_EQ(Main().GetObjectA(), nullptr);

    // Its view is no panel, yet Tab leads there.
    Run(ID_WINDOW_OTHER_PANE);
    // The left panel has no neighbour to work with, because the view on the right is an editor.
    EXPECT_EQ(Panel(kLeftColumn).GetNextView(), nullptr);
    EXPECT_TRUE(Frame(kLeftColumn).IsActive());
    Run(ID_WINDOW_OTHER_PANE);
    EXPECT_TRUE(Frame(kRightColumn).IsActive());
}

TEST_F(PaneCommands, AnEditorThatFailsLeavesThePanelsAndTheSettings)
{
    for (const UINT command : {ID_FILES_EDIT, ID_FILES_VIEW_IN_EDITOR, ID_PANEL_EDIT}) {
        // The cursor is set anew for each command, so that each one meets the file that cannot be
        // opened.
        PutCursorOn(kRightColumn, "bad");
        Run(command);
        EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL));
        EXPECT_TRUE(Panel(kRightColumn).HasFocus());
        // The kind may be stored only once the pane exists, or the next start would try to open
        // the editor that failed.
        EXPECT_EQ(AfxGetRegistry()->window.paneKinds[kTopRow][kRightColumn], ID_PANEL_BRIEFPANEL);
    }
}

TEST_F(PaneCommands, EditOffersToSaveTheOldFileAndThenOpensTheNewOne)
{
    PutCursorOn(kRightColumn, "old.txt");
    // Opens an editor for old.txt below the panel, while the panel stays active.
    Run(ID_WINDOW_SPLIT_PANEL);
    EXPECT_TRUE(Frame(kRightColumn).IsActive());
    // Only a changed document asks whether to save, so the flag makes the prompts below appear.
    Frame(kRightColumn, kBottomRow).GetActiveDocument()->SetModifiedFlag();
    PutCursorOn(kRightColumn, "new.txt");

    ExpectMessageBox("old.txt", IDCANCEL);
    Run(ID_FILES_VIEW_IN_EDITOR);
    ExpectMessageBox("old.txt", IDCANCEL);
    // A new kind in the top cell closes the editor below it too, so it has to ask as well. Cancel
    // keeps all three panes.
    Run(ID_RIGHT_TREE);
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL, ID_PANEL_EDIT));

    // No drops the changes. The editor for new.txt then fills the window and hides both panels.
    ExpectMessageBox("old.txt", IDNO);
    Run(ID_FILES_VIEW_IN_EDITOR);
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_EDIT));
    EXPECT_EQ(Editor().GetTitle(), "new.txt");
    EXPECT_TRUE(Editor().readOnly);

    Run(ID_FILE_CLOSE);
    // Closing the editor brings back the panels it had hidden, and the focus returns to the one it
    // was opened from.
    EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL));
    EXPECT_TRUE(Panel(kRightColumn).HasFocus());
}

TEST_F(PaneCommands, ViewByNameCreatesNothingAndEditByNameTheFile)
{
    ExpectMessageBox("new.txt cannot be found");
    RunOnName(ID_FILES_VIEW_BY_NAME, TestPath("new.txt"));
    // Viewing a missing file only reports it; the folder must still be empty before the edit
    // command creates the file.
    EXPECT_THAT(ListTestFolder(), testing::IsEmpty());

    RunOnName(ID_FILES_EDIT_BY_NAME, TestPath("new.txt"));
    EXPECT_THAT(ListTestFolder(), ElementsAre("new.txt"));
    EXPECT_EQ(Editor().GetTitle(), "new.txt");
    EXPECT_EQ(Main().GetObjectA(), nullptr);
}

TEST_F(PaneCommands, AFileOfTheLinkedPcIsNotTakenForItsNamesakeHere)
{
    PutCursorOn(kRightColumn, "a.txt");
    // Marks the file as one of the other PC. Its name alone would lead to a local file, so each of
    // the three commands must stop with the message and leave the panes as they are.
    Panel(kRightColumn).cursor->SetClient(true);
    for (const UINT command : {ID_FILES_EDIT, ID_FILES_VIEW_IN_EDITOR, ID_PANEL_EDIT}) {
        ExpectMessageBox("a.txt is on the other PC. Copy it to this one");
        Run(command);
        EXPECT_THAT(Shown(), ElementsAre(ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL));
    }
    Panel(kRightColumn).cursor->SetClient(false);
}
