#include "host/guide/Guide.h"

#include "framework/WinApp.h"
#include "host/guide/GuideDlg.h"
#include "resources/GuideIds.h"

#include <future>

namespace {

/// The guide's thread. It reports its window, or null if there can be none.
void RunGuide(std::vector<GuideSection> guide, std::promise<HWND> window)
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

void CGuide::Show(unsigned topic)
{
    if (!m_window.IsWindow()) {
        std::promise<HWND> promise;
        std::future<HWND> window = promise.get_future();
        m_thread = std::jthread(RunGuide, LoadGuide(), std::move(promise));
        m_window = window.get();
    }
    if (!m_window.PostMessage(CGuideDlg::kShowTopicMessage, topic, AfxGetDialogOwner()))
        AfxMessageBox(IDS_GUIDE_FAILED);
}
