// A small program on the framework, each of whose parts does what the running test wants.
#pragma once

#include "TestIds.h"
#include "framework/Archive.h"
#include "framework/DocTemplate.h"
#include "framework/Document.h"
#include "framework/File.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <gmock/gmock.h>

/// Where the making of a document goes wrong.
enum class Fault { None, FrameRefuses, FrameFails, ViewRefuses, ViewFails, NewRefused, NewThrows, Serialize };

/// What the parts are to do, and what they did.
struct Script {
    // As the defaults stand no fault occurs, so a test names just the one stage that is to go
    // wrong.
    Fault fault = Fault::None;
    // DoMessageBox returns this, so a test picks the user's reply before the question comes up.
    int answer = IDOK;
    bool switchedOn = true;
    int alive = 0; ///< documents, frames and views
    std::vector<std::string> boxes;
    std::vector<std::string> log;
};

// The header's classes and the tests share this one object; being inline, it stays one object
// however many source files include the header.
inline Script script;

/// Notes ID_ROUTED under a name and passes it on.
template <class Base, const char* Name>
class Stop : public Base {
public:
    using Base::Base;

protected:
    const MessageMap& GetMessageMap() const override
    {
        // Static, so the map is built once for each pair of Base and Name. The handler therefore
        // takes its object as an argument and captures nothing.
        static const MessageMap map = MessageMapFor<Stop>(Base::GetMessageMap()).Command(ID_ROUTED, [](Stop&) {
            script.log.push_back(Name);
            return false;
        });
        return map;
    }
};

// Only default construction counts up while destruction counts down, so a Counted object must not
// be copied or the balance in NotesTest::TearDown is lost.
struct Counted {
    Counted() { ++script.alive; }
    ~Counted() { --script.alive; }
};

// Named arrays, because a string literal cannot be a template argument and Stop takes its name as
// one.
inline constexpr char kView[] = "view", kDocument[] = "document", kFrame[] = "frame", kApp[] = "app", kMain[] = "main";

class NoteDoc : public Stop<CDocument, kDocument>, Counted {
public:
    Bytes content;

    void DeleteContents() override { content.clear(); }

    bool OnNewDocument() override
    {
        // Failure by exception and failure by return value are separate cases; in neither does
        // CDocument::OnNewDocument run.
        if (script.fault == Fault::NewThrows)
            throw CException("No new note.");
        return script.fault != Fault::NewRefused && CDocument::OnNewDocument();
    }

    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
            archive.GetFile()->Write(content);
        else
            content = archive.GetFile()->ReadToEnd();
        // The throw comes after the transfer. When loading, content has already been replaced, and
        // when storing, the bytes have already gone to the file.
        if (script.fault == Fault::Serialize)
            throw CException("The disk gave up.");
    }

protected:
    const MessageMap& GetMessageMap() const override
    {
        // Chains to the map of Stop, so ID_ROUTED is still noted under the document's name.
        static const MessageMap map = MessageMapFor<NoteDoc>(Stop::GetMessageMap())
                                          .Command(ID_SWITCHED, [](NoteDoc&) { script.log.push_back("switched"); })
                                          .Update(ID_SWITCHED, [](NoteDoc&, CCmdUI& ui) {
                                              // One flag drives both states: with switchedOn false
                                              // the item is greyed and unchecked.
                                              ui.Enable(script.switchedOn);
                                              ui.SetCheck(script.switchedOn);
                                          });
        return map;
    }
};

class NoteView : public Stop<CView, kView>, Counted {
protected:
    // Refusing here stops the view before a window exists, whereas ViewFails strikes during
    // WM_CREATE.
    bool PreCreateWindow(CREATESTRUCT&) override { return script.fault != Fault::ViewRefuses; }

    const MessageMap& GetMessageMap() const override
    {
        // An answer of -1 to WM_CREATE makes Windows destroy the half-made window and report that
        // creation failed.
        static const MessageMap map = MessageMapFor<NoteView>(Stop::GetMessageMap()).On<WM_CREATE>([](NoteView&) {
            return script.fault == Fault::ViewFails ? -1 : 0;
        });
        return map;
    }
};

class NoteFrame : public Stop<CMDIChildWnd, kFrame>, Counted {
protected:
    bool PreCreateWindow(CREATESTRUCT& creation) override
    {
        return script.fault != Fault::FrameRefuses && Stop::PreCreateWindow(creation);
    }

    bool OnCreateClient(const CCreateContext* context) override
    {
        // The base runs first, so FrameFails reports failure when the client area has already been
        // made and has to be taken down again.
        return Stop::OnCreateClient(context) && script.fault != Fault::FrameFails;
    }

    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map =
            MessageMapFor<NoteFrame>(Stop::GetMessageMap()).Command(ID_CLOSE_NOW, [](NoteFrame& frame) {
                // SendMessage returns after WM_CLOSE has been handled, and the frame is still used
                // below. The object must therefore outlive its window until this handler ends, and
                // the log shows the state of both.
                frame.SendMessage(WM_CLOSE);
                script.log.push_back(
                    FormatText("window %d, resource %u", frame.IsWindow(), frame.GetResourceId()).Str());
            });
        return map;
    }
};

class NoteApp : public Stop<CWinApp, kApp> {
public:
    // Clears what an earlier test left. The fixture builds the app before the test body runs, so
    // faults and answers are to be set in the body.
    NoteApp() : Stop("Notes") { script = {}; }

    int DoMessageBox(const char* text, UINT) override
    {
        script.boxes.emplace_back(text);
        return script.answer;
    }
};

/// A test inside the MDI form of the program. Whatever it does, nothing may be left when the main window has gone.
class NotesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The template must be there before Template() and Open() are used, as both take the first
        // one in the list.
        m_app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_NOTE, RUNTIME_CLASS(NoteDoc),
                                                                 RUNTIME_CLASS(NoteFrame), RUNTIME_CLASS(NoteView)));
        ASSERT_TRUE(m_main->LoadFrame(IDR_MAIN));
        m_app.SetMainWnd(m_main);
        m_main->ActivateFrame();
    }

    void TearDown() override
    {
        // A test may have closed the main window itself, and then m_main must not be touched.
        if (AfxGetMainWnd())
            m_main->DestroyWindow();
        EXPECT_EQ(script.alive, 0);
    }

    CDocTemplate& Template() const { return *m_app.GetDocTemplates().front(); }
    // The cast rests on SetUp, which registers NoteDoc as the template's document class. A null
    // result stays null.
    NoteDoc* Open(const CString& path = {}) const { return static_cast<NoteDoc*>(Template().OpenDocumentFile(path)); }
    // Needs a document that has a view; one without would be dereferenced as null.
    static CFrameWnd* FrameOf(const CDocument* document) { return document->GetFirstView()->GetParentFrame(); }
    CString FirstMenuTitle() const { return GetMenuItemText(GetMenu(*m_main), 0); }

    NoteApp m_app;
    // The fixture never deletes the frame, which goes with its window. It is not Counted, so
    // script.alive leaves it out.
    CMDIFrameWnd* m_main = new Stop<CMDIFrameWnd, kMain>;
};
