#include "host/FileManagerApp.h"

#include "InitYKPanel.h"
#include "YKEdit.h"
#include "frame/MainWnd.h"
#include "frame/OutsideViewer.h"
#include "frame/PaneTemplate.h"
#include "framework/Printer.h"
#include "resources/HostIds.h"
#include "resources/MenuIds.h"

#include <algorithm>

namespace {

constexpr const char* kProgramName = "yk";
constexpr const char* kVendorKey = "Ostrevan\\Yarrek Kovist";

/// In the order of SplitterCursor.
constexpr UINT kSplitterCursorIds[] = {IDC_SPLIT_ALL, IDC_SPLIT_VERTICAL, IDC_SPLIT_HORIZONTAL, IDC_SPLIT_VERTICAL_LEFT,
                                       IDC_SPLIT_VERTICAL_RIGHT};

void OpenTopPanes(CYKMainWnd& window)
{
    for (const int column : {0, 1}) {
        if (!window.ShowPane(true, column, kTopRow))
            window.OpenPane(column, kTopRow, ID_PANEL_BRIEFPANEL, PaneStyle::Plain);
    }
}

/// Shows the window as it was left, but never minimised unless whoever started the program asks for that.
void ShowAsLeft(const CYKMainWnd& window, const WindowSettings& left, int askedFor)
{
    WINDOWPLACEMENT placement{.length = sizeof placement};
    GetWindowPlacement(window, &placement);
    // The main window takes its stored rectangle by itself only if it was left in its normal state.
    if (left.cmdShow != SW_SHOWNORMAL && !IsRectEmpty(&left.placement.rcNormalPosition))
        placement.rcNormalPosition = left.placement.rcNormalPosition;

    const bool maximized = left.cmdShow == SW_SHOWMAXIMIZED ||
                           (left.cmdShow == SW_SHOWMINIMIZED && (left.placement.flags & WPF_RESTORETOMAXIMIZED));
    if (askedFor == SW_SHOWNORMAL || askedFor == SW_SHOW || askedFor == SW_SHOWDEFAULT)
        placement.showCmd = maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    else
        placement.showCmd = askedFor;
    // This also brings back a window that was left on a screen which is gone.
    SetWindowPlacement(window, &placement);
}

} // namespace

CFileManagerApp::CFileManagerApp() : CYKHostApp(kProgramName)
{
    SetRegistryKey(kVendorKey);
}

bool CFileManagerApp::InitInstance()
{
    // An empty drive is reported by our own alerts, not by the system's box.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    GetSettings().LoadSettings();
    LoadSharedResources();
    RegisterOwnViewer();
    RegisterPaneKinds();

    // A copy, since the window stores its size and place from its creation on.
    const WindowSettings left = GetSettings().window;
    auto* window = new CYKMainWnd; // owns itself
    if (!window->LoadFrame(IDR_MAINFRAME)) {
        AfxMessageBox(IDS_START_FAILED, MB_ICONERROR);
        return false;
    }
    SetMainWnd(window);
    OpenTopPanes(*window);
    ShowAsLeft(*window, left, GetShowCommand());
    window->InitialActivate();
    window->UpdateWindow();
    return true;
}

void CFileManagerApp::RegisterPaneKinds()
{
    InitYKPanel();
    InitYKEdit();
}

void CFileManagerApp::LoadSharedResources()
{
    m_richEdit.Reset(LoadLibraryEx("riched32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    m_tabMenu.LoadMenu(IDR_TAB_MENU);
    std::ranges::transform(kSplitterCursorIds, m_splitterCursors.begin(),
                           [](UINT id) { return LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id)); });
}

void CFileManagerApp::SetPrinterDevice(HGLOBAL devNames, HGLOBAL devMode)
{
    AfxGetPrinter().Select({UniqueGlobal(devNames), UniqueGlobal(devMode)});
}

void CFileManagerApp::AddPaneTemplate(UINT resourceId, PaneKind kind, const CRuntimeClass* documentClass,
                                      const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
{
    AddDocTemplate(std::make_unique<CYKPaneTemplate>(resourceId, kind, documentClass, frameClass, viewClass));
}

bool CFileManagerApp::CreatePaneOfKind(PaneKind kind)
{
    for (const auto& each : GetDocTemplates()) {
        if (auto* pane = dynamic_cast<CYKPaneTemplate*>(each.get()); pane && pane->GetKind() == kind)
            return pane->OpenDocumentFile() != nullptr;
    }
    return false;
}
