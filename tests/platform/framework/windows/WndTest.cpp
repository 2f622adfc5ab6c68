/*
 * Tests how windows, their C++ objects and message maps live and die together. Window runs
 * functions supplied by the test from inside its handlers, SelfOwnedWindow adds deletion of
 * itself, and ReflectingEdit receives notifications meant for its parent. The handlers write to a
 * log owned by the fixture, so the tests can check which handler ran and in what order objects
 * went. Further tests cover exceptions, waiting for threads and the registry profile.
 */
#include "framework/Wnd.h"
#include "RecordingApp.h"
#include "framework/Exception.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/WinThread.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Log = std::vector<std::string>;

// The order matters: kInherited to kDisabled, 100 to 102, is handled as one range, and kUnknown at
// 103 falls just outside it.
enum : UINT { kInherited = 100, kOverridden, kDisabled, kUnknown, kClose, kChild };

/// A top-level window whose private message runs whatever the test wants.
class Window : public CWnd {
public:
    explicit Window(Log& log) : m_log(log) {}

    bool Open() { return CreateEx({.cy = 100, .cx = 100, .style = WS_OVERLAPPED}); }

    // Has no default, so it must be set before WM_USER arrives; calling an empty std::function
    // throws. onCreate has one because Open runs it during creation.
    std::function<void()> onUser;
    std::function<void()> onCreate = [] {};

protected:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map =
            MessageMapFor<Window>(CWnd::GetMessageMap())
                .On<WM_CREATE>([](Window& self) { self.onCreate(); })
                .On(WM_USER, [](Window& self) { self.onUser(); })
                .On<WM_LBUTTONDOWN>([](Window&, UINT, CPoint point) { return point.x * point.y; })
                .CommandRange(kInherited, kDisabled, [](Window& self, UINT id) { self.Note("base", id); })
                .Control(EN_CHANGE, kChild, [](Window& self, UINT id) { self.Note("parent", id); })
                .Update(kDisabled, [](Window&, CCmdUI& ui) { ui.Enable(false); })
                .Update(kOverridden, [](Window&, CCmdUI& ui) { ui.SetCheck(); });
        return map;
    }

    void Note(const char* who, UINT id) { m_log.push_back(FormatText("%s %u", who, id).Str()); }

    // A reference, since the log must outlive the window: SelfOwnedWindow still writes to it from
    // its destructor.
    Log& m_log;
};

/// Owns itself, as frames and views do.
class SelfOwnedWindow : public Window {
public:
    using Window::Window;
    ~SelfOwnedWindow() override { m_log.push_back("deleted"); }

protected:
    const MessageMap& GetMessageMap() const override
    {
        // The derived entry for kOverridden must win over the inherited range, which covers the
        // same number.
        static const MessageMap map =
            MessageMapFor<SelfOwnedWindow>(Window::GetMessageMap())
                .Command(kOverridden, [](SelfOwnedWindow& self, UINT id) { self.Note("derived", id); })
                .Command(kClose, &SelfOwnedWindow::OnClose);
        return map;
    }

    void OnClose()
    {
        // Windows sends WM_NCDESTROY inside this call, which leads to PostNcDestroy and
        // DeleteThis. The next line still uses a member, so the actual deletion has to wait until
        // the handler has returned.
        DestroyWindow();
        m_log.push_back("handler goes on");
    }

    void PostNcDestroy() override { DeleteThis(); }
};

class ReflectingEdit : public CWnd {
public:
    using CWnd::ReplaceWindow;

    int changes = 0;
    bool keepsToItself = true;

protected:
    const MessageMap& GetMessageMap() const override
    {
        // A true result keeps the notification from the parent. The counter is raised first and is
        // then not zero, so keepsToItself alone decides the result.
        static const MessageMap map =
            MessageMapFor<ReflectingEdit>(CWnd::GetMessageMap())
                .ReflectedControl(EN_CHANGE, [](ReflectingEdit& self) { return ++self.changes && self.keepsToItself; })
                .ReflectedNotify(NM_CLICK, [](ReflectingEdit&, NMHDR& header) { return header.idFrom; });
        return map;
    }
};

class WndTest : public testing::Test {
protected:
    RecordingApp app;
    Log log;
};

TEST_F(WndTest, MapsChainAndUpdateHandlersGreyAndBlockCommands)
{
    auto* window = new SelfOwnedWindow(log);
    ASSERT_TRUE(window->Open());
    CMenu menu;
    menu.CreatePopupMenu();
    for (const UINT id : {kInherited, kOverridden, kDisabled, kUnknown}) {
        menu.AppendMenu(MF_STRING, id, "item");
        // kDisabled lies in the handled range, but its update handler disables it, so the command
        // must not run. kUnknown has no handler at all.
        window->SendCommand(id);
    }
    EXPECT_THAT(log, ElementsAre("base 100", "derived 101"));

    UpdateMenuCommands(menu, *window);
    const auto state = [&](UINT id) { return GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED); };
    // kInherited has a handler but no update handler and stays enabled; kUnknown is greyed for
    // want of a handler.
    EXPECT_THAT((std::vector{state(kInherited), state(kOverridden), state(kDisabled), state(kUnknown)}),
                ElementsAre(0, MF_CHECKED, MF_GRAYED, MF_GRAYED));

    // The coordinates travel as 16-bit halves. Read without the sign, -3 would be 65533 and the
    // product 458731.
    EXPECT_EQ(window->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(-3, 7)), -21);
    // This deletes the object too, so window must not be used afterwards.
    window->DestroyWindow();
}

TEST_F(WndTest, AWindowThatDestroysItselfOutlivesItsHandler)
{
    auto* window = new SelfOwnedWindow(log);
    ASSERT_TRUE(window->Open());
    // A copy of the handle, because the object is gone when the checks below run.
    const WindowRef handle = *window;
    handle.SendCommand(kClose);
    EXPECT_THAT(log, ElementsAre("handler goes on", "deleted"));
    EXPECT_FALSE(handle.IsWindow());
    EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
}

TEST_F(WndTest, AnOwnerMayDeleteAWindowInsideItsHandler)
{
    auto window = std::make_unique<Window>(log);
    ASSERT_TRUE(window->Open());
    const WindowRef handle = *window;
    // The object goes at once, in the middle of its own handler, so whatever dispatches the
    // message must not touch it afterwards.
    window->onUser = [&] { window.reset(); };
    handle.SendMessage(WM_USER);
    EXPECT_FALSE(handle.IsWindow());
}

TEST_F(WndTest, ExceptionsStopAtTheWindowProcedureAndAtThreadEntries)
{
    Window window(log);
    ASSERT_TRUE(window.Open());
    // Of the four exceptions in this test, CUserException leaves no box, so three texts are
    // expected.
    for (const auto& action : std::initializer_list<std::function<void()>>{
             [] { throw CException("in words"); }, [] { throw CUserException(); }, [] { throw std::bad_alloc(); }}) {
        window.onUser = action;
        window.SendMessage(WM_USER);
    }
    // The box is expected by the next line, so letting go of the thread has to wait for its end.
    AfxBeginThread([] { throw std::logic_error("in a thread"); }).reset();
    EXPECT_THAT(app.boxes, ElementsAre("in words", HasSubstr("memory"), HasSubstr("in a thread")));
    EXPECT_TRUE(window.IsWindow());
}

TEST_F(WndTest, AFailedCreationDeletesASelfOwnedObjectOnce)
{
    auto* window = new SelfOwnedWindow(log);
    // The throw comes when the window half exists, so both the failed creation and the window's
    // destruction could delete the object; one "deleted" is expected.
    window->onCreate = [] { throw CUserException(); };
    EXPECT_FALSE(window->Open());
    // With an unknown class no window ever exists and no WM_NCDESTROY comes, so the object has to
    // be deleted another way.
    EXPECT_FALSE((new SelfOwnedWindow(log))->Create("no such class", "", 0, {}, GetDesktopWindow(), kChild));
    EXPECT_THAT(log, ElementsAre("deleted", "deleted"));
}

TEST_F(WndTest, ASubclassedControlHearsItsNotificationsFirstAndOutlivesItsObject)
{
    Window parent(log);
    ASSERT_TRUE(parent.Open());
    const WindowRef control =
        CreateWindow("EDIT", "", WS_CHILD, 0, 0, 90, 20, parent, reinterpret_cast<HMENU>(kChild), nullptr, nullptr);
    {
        ReflectingEdit edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kChild, parent));
        // Setting the text makes the control send EN_CHANGE to its parent. The edit takes this
        // first one, so the log stays empty; the second goes on as "parent 105".
        control.SetWindowText("kept");
        EXPECT_TRUE(log.empty());
        edit.keepsToItself = false;
        control.SetWindowText("passed on");
        EXPECT_EQ(edit.changes, 2);
        EXPECT_THAT(log, ElementsAre("parent 105"));

        // Sent to the parent, which has no handler of its own for it; the answer kChild comes from
        // the edit.
        NMHDR click{control, kChild, NM_CLICK};
        EXPECT_EQ(parent.SendMessage(WM_NOTIFY, kChild, &click), LRESULT{kChild});
    }
    // The edit object has gone, but the control that it subclassed lives on with its text.
    EXPECT_EQ(control.GetWindowText(), "passed on");
}

TEST_F(WndTest, AWindowTakesThePlaceOfAnotherOnlyOnceItIsPrepared)
{
    Window parent(log);
    ASSERT_TRUE(parent.Open());
    ReflectingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(CreateWindow("EDIT", "old", WS_CHILD, 5, 5, 90, 20, parent,
                                                 reinterpret_cast<HMENU>(kChild), nullptr, nullptr)));
    const HWND old = edit;
    const CREATESTRUCT creation{.style = WS_CHILD, .lpszName = "", .lpszClass = "EDIT"};
    HWND made = nullptr;
    // Notes the new handle and answers false for any that is not null, which turns the replacement
    // down.
    const auto refuse = [&](HWND window) { return !(made = window); };
    const auto fail = [&](HWND window) -> bool {
        made = window;
        throw CUserException();
    };
    EXPECT_FALSE(edit.ReplaceWindow(creation, refuse));
    EXPECT_THROW(edit.ReplaceWindow(creation, fail), CUserException);
    // Checks the window of the second attempt, since fail has overwritten the handle noted by
    // refuse.
    EXPECT_FALSE(IsWindow(made));
    EXPECT_EQ(static_cast<HWND>(edit), old);
    EXPECT_EQ(edit.GetWindowText(), "old");

    const auto prepare = [&](HWND window) {
        made = window;
        // Not yet the object's.
        SetWindowText(window, "new");
        // The change of text just made must not have reached the object, which still belongs to
        // the old window.
        return edit.changes == 0;
    };
    EXPECT_TRUE(edit.ReplaceWindow(creation, prepare));
    EXPECT_EQ(static_cast<HWND>(edit), made);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(edit.GetWindowText(), "new");
    // No position was given in creation, so it is taken over from the old window: 5 + 90 = 95 and
    // 5 + 20 = 25.
    EXPECT_EQ(edit.GetRectInParent(), CRect(5, 5, 95, 25));
}

TEST_F(WndTest, WaitingForAThreadServesTheMessagesThatItSends)
{
    Window window(log);
    ASSERT_TRUE(window.Open());
    window.onUser = [&] { log.push_back("served"); };
    // Holds the thread back until the wait of zero length has been seen to fail.
    const UniqueKernelObject go(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    const auto thread = AfxBeginThread([&] {
        WaitForSingleObject(go.Get(), INFINITE);
        window.SendMessage(WM_USER);
    });
    EXPECT_FALSE(thread->Wait(0));
    SetEvent(go.Get());
    // The thread's SendMessage needs this thread to serve it. A wait that merely blocked would
    // leave both waiting for each other.
    EXPECT_TRUE(thread->Wait());
    EXPECT_THAT(log, ElementsAre("served"));
}

TEST_F(WndTest, TheProfileKeepsTypesApartAndNeverDeletesItsRoot)
{
    app.SetRegistryKey("Test vendor");
    app.WriteProfileInt("One\\Two", "Number", -5);
    app.WriteProfileString("Other", "Text", "kept");
    EXPECT_EQ(app.GetProfileInt("One\\Two", "Number", 0), -5);
    // The value is a string, so asking for a number gives the default of 7.
    EXPECT_EQ(app.GetProfileInt("Other", "Text", 7), 7);

    // The first two names amount to the root and must delete nothing. "One" takes its subkey "Two"
    // along.
    for (const char* section : {"", "\\", "One"})
        app.DeleteProfileSection(section);
    EXPECT_EQ(app.GetProfileInt("One\\Two", "Number", 0), 0);
    // Read directly from the registry, which also pins down the path made of vendor and
    // application name.
    EXPECT_EQ(CRegKey::Open(HKEY_CURRENT_USER, "Software\\Test vendor\\Windows test\\Other").ReadString("Text"),
              "kept");
}

} // namespace
