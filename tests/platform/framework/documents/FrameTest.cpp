/*
 * Tests the main window, its child frames and the documents in them: the route of commands, menus
 * and keys, activation, failed creation and closing. Handlers along the route write their names to
 * script.log, so a test reads the order of the visit from there. script.alive counts objects and
 * shows whether anything is left over. The last test does the same for an application with a
 * single document, without the MDI fixture.
 */
#include "Notes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Frames = NotesTest;

TEST_F(Frames, CommandsVisitThePaneThenTheApplicationThenTheMainWindow)
{
    m_main->SendCommand(ID_ROUTED);
    // No child is open, so the route begins at the application. The exchange empties the log for
    // the second half.
    EXPECT_THAT(std::exchange(script.log, {}), ElementsAre("app", "main"));

    ASSERT_TRUE(Open());
    m_main->SendCommand(ID_ROUTED);
    EXPECT_THAT(script.log, ElementsAre("view", "document", "frame", "app", "main"));
}

TEST_F(Frames, MenuItemsFollowTheRoute)
{
    const auto stateOf = [&](UINT id) {
        // The menu is fetched anew on each call because it changes with the active child. The
        // popup message makes the frame update the items before their state is read.
        const HMENU popup = GetSubMenu(GetMenu(*m_main), 0);
        m_main->SendMessage(WM_INITMENUPOPUP, popup);
        return GetMenuState(popup, id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    };
    EXPECT_EQ(stateOf(ID_SWITCHED), UINT{MF_GRAYED}) << "only a document handles it";

    ASSERT_TRUE(Open());
    // MF_ENABLED is 0, so this also says that the item is not checked.
    EXPECT_EQ(stateOf(ID_ROUTED), UINT{MF_ENABLED});
    EXPECT_EQ(stateOf(ID_NOBODYS), UINT{MF_GRAYED});
    EXPECT_EQ(stateOf(ID_SWITCHED), UINT{MF_CHECKED});
    script.switchedOn = false;
    EXPECT_EQ(stateOf(ID_SWITCHED), UINT{MF_GRAYED});
    // A command sent directly skips the greyed menu item and must still be refused.
    m_main->SendCommand(ID_SWITCHED);
    EXPECT_THAT(script.log, IsEmpty());
}

TEST_F(Frames, TheActiveChildsKeysGoBeforeTheMainWindows)
{
    const CView* view = Open()->GetFirstView();
    for (const UINT key : {VK_F6, VK_F5}) {
        // The message is addressed to the view, as the system does for the window with the focus.
        // F6 gives "switched" and F5 the whole route.
        MSG message{*view, WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_TRUE(m_app.PreTranslateMessage(message));
    }
    EXPECT_THAT(script.log, ElementsAre("switched", "view", "document", "frame", "app", "main"));
}

TEST_F(Frames, TheActiveChildGivesMenuTitleAndFocus)
{
    NoteDoc* first = Open();
    first->SetTitle("First");
    NoteDoc* second = Open();
    EXPECT_EQ(m_main->GetActiveDocument(), second);
    EXPECT_EQ(FirstMenuTitle(), "&Note");
    EXPECT_EQ(m_main->GetWindowText(), "New note - Notes");
    EXPECT_TRUE(second->GetFirstView()->HasFocus());

    // Raising a frame without activating it must not change the active document.
    FrameOf(first)->SetWindowPos(HWND_TOP, {0, 0, 100, 100}, SWP_NOACTIVATE);
    EXPECT_EQ(m_main->GetActiveDocument(), second);
    FrameOf(first)->ActivateFrame();
    EXPECT_TRUE(first->GetFirstView()->HasFocus());
    // This imitates a right click in the view. The click's target is not the active frame, and it
    // has to become so before the button is handled.
    second->GetFirstView()->SendMessage(WM_MOUSEACTIVATE, m_main->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_RBUTTONDOWN));
    EXPECT_EQ(m_main->GetActiveDocument(), second);

    // Closing the active child hands title and focus to the one that remains.
    FrameOf(second)->SendMessage(WM_CLOSE);
    EXPECT_THAT(Template().GetDocuments(), ElementsAre(first));
    EXPECT_EQ(m_main->GetWindowText(), "First - Notes");
    EXPECT_TRUE(first->GetFirstView()->HasFocus());

    m_main->SendCommand(ID_FILE_CLOSE);
    EXPECT_EQ(script.alive, 0);
    // With no child left the main window is its own active frame and gets back its own menu and
    // title.
    EXPECT_EQ(m_main->GetActiveFrame(), m_main);
    EXPECT_EQ(FirstMenuTitle(), "&Main");
    EXPECT_EQ(m_main->GetWindowText(), "Notes");
}

TEST_F(Frames, AChildThatCannotBeMadeLeavesNothingBehind)
{
    NoteDoc* first = Open();
    // The first document's objects are counted already, so the comparison is with this number and
    // not with zero.
    const int alive = script.alive;
    for (const Fault fault : {Fault::FrameRefuses, Fault::FrameFails, Fault::ViewRefuses, Fault::ViewFails,
                              Fault::NewRefused, Fault::NewThrows}) {
        SCOPED_TRACE(static_cast<int>(fault));
        script.fault = fault;
        // Each fault stops creation at a different step, and the parts made up to then must be
        // gone again, with the first document still active.
        EXPECT_EQ(Open(), nullptr);
        EXPECT_EQ(script.alive, alive);
        EXPECT_THAT(Template().GetDocuments(), ElementsAre(first));
        EXPECT_EQ(m_main->GetActiveDocument(), first);
        // A document that refuses has said why itself, if there was anything to say.
        EXPECT_EQ(std::exchange(script.boxes, {}).size(), fault == Fault::NewRefused ? 0u : 1u);
    }
}

TEST_F(Frames, AFrameMayCloseItselfInItsOwnHandler)
{
    ASSERT_TRUE(Open());
    // The frame is destroyed while its own command handler is running, so the code that returns
    // through it must no longer rely on the window.
    m_main->SendCommand(ID_CLOSE_NOW);
    EXPECT_THAT(script.log, ElementsAre("window 0, resource 2"));
    EXPECT_EQ(script.alive, 0);
}

TEST_F(Frames, ADocumentStaysOpenWhileAnotherFrameShowsIt)
{
    NoteDoc* note = Open();
    note->SetModifiedFlag();
    // The context hands the existing document and a view class to a second frame, made here
    // without the template. The test does not delete that frame, which belongs to its window.
    const CCreateContext context{RUNTIME_CLASS(NoteView), note};
    CFrameWnd* second = new NoteFrame;
    ASSERT_TRUE(second->LoadFrame(IDR_NOTE, CFrameWnd::kDefaultStyle, nullptr, &context));
    second->InitialUpdateFrame();

    // The document is modified, but another frame still shows it, so closing this one asks nothing
    // and removes just its view.
    FrameOf(note)->SendMessage(WM_CLOSE);
    EXPECT_THAT(script.boxes, IsEmpty());
    EXPECT_THAT(note->GetViews(), ElementsAre(second->GetActiveView()));
}

TEST_F(Frames, TheMainWindowClosesOnlyWhenEveryDocumentAgrees)
{
    ASSERT_TRUE(Open());
    Open()->SetModifiedFlag();
    script.answer = IDCANCEL;
    m_main->SendMessage(WM_CLOSE);
    // Cancel also refuses the end of the session. Both documents are still there, even the
    // unmodified one, so the question is asked before anything is closed.
    EXPECT_FALSE(m_main->SendMessage(WM_QUERYENDSESSION));
    EXPECT_EQ(Template().GetDocuments().size(), 2u);

    // With No the changes are dropped and the close goes through.
    script.answer = IDNO;
    m_main->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST(SingleDocument, ItsFrameIsTheMainWindowAndItsDocumentIsReused)
{
    NoteApp app;
    app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_NOTE, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(CFrameWnd),
                                                            RUNTIME_CLASS(NoteView)));
    // The frame appears with the first document, so the show command has to be set before that.
    app.SetShowCommand(SW_HIDE);
    app.GetDocTemplates().front()->OpenDocumentFile();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->IsWindowVisible());
    frame->SendCommand(ID_ROUTED);
    // The frame is a plain CFrameWnd that logs nothing, which is why "frame" and "main" are
    // missing here.
    EXPECT_THAT(script.log, ElementsAre("view", "document", "app"));

    auto* note = static_cast<NoteDoc*>(frame->GetActiveDocument());
    // The content is changed without the modified mark, so opening again asks nothing. The same
    // document object must come back, emptied.
    note->content = {1};
    app.GetDocTemplates().front()->OpenDocumentFile();
    EXPECT_THAT(app.GetDocTemplates().front()->GetDocuments(), ElementsAre(note));
    EXPECT_THAT(note->content, IsEmpty());

    frame->SendCommand(ID_APP_EXIT);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(script.alive, 0);
}

} // namespace
