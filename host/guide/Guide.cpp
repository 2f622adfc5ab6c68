#include "host/guide/Guide.h"

#include "framework/WinApp.h"
#include "host/guide/GuideDlg.h"
#include "resources/GuideIds.h"

#include <future>

namespace {

/// The guide's thread. It reports its window, or null if there can be none.
void RunGuide(std::vector<GuideSection> guide, std::promise<HWND>& window)
{
    const UniqueModule richEdit(LoadLibraryEx("riched20.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    CGuideDlg dialog(std::move(guide));
    dialog.Create(nullptr);
    window.set_value(dialog);
    for (MSG message; dialog.IsWindow() && GetMessage(&message, nullptr, 0, 0) > 0;) {
        if (!dialog.PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

} // namespace

CGuide::~CGuide()
{
    if (m_window.IsWindow())
        PostThreadMessage(GetWindowThreadProcessId(m_window, nullptr), WM_QUIT, 0, 0);
}

void CGuide::Start()
{
    constexpr DWORD kPollMilliseconds = 10;
    const auto promise = std::make_shared<std::promise<HWND>>();
    std::future<HWND> window = promise->get_future();
    m_thread = AfxBeginThread([promise, guide = LoadGuide()] { RunGuide(guide, *promise); });
    // This wait serves sent messages: a new rich edit control may send one to the thread that owns the clipboard.
    for (bool ended = !m_thread; !ended;) {
        ended = m_thread->Wait(kPollMilliseconds);
        if (window.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            m_window = window.get();
            return;
        }
    }
}

void CGuide::Show(unsigned topic)
{
    if (!m_window.IsWindow())
        Start();
    if (!m_window.PostMessage(CGuideDlg::kShowTopicMessage, topic, AfxGetDialogOwner()))
        AfxMessageBox(IDS_GUIDE_FAILED);
}
