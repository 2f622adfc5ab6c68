// Loading the library is all that a program has to do before it creates a viewer's window.

#include "ViewerWindow.h"
#include "viewer/ViewerInterface.h"

namespace {

// Set in DllMain before the classes are registered, as they are registered under this module.
HINSTANCE viewerModule = nullptr;

// CS_GLOBALCLASS lets the program create the window without naming this module. The extra bytes
// hold the pointer to the CViewerWindow.
bool RegisterViewerClass(const char* name, WNDPROC procedure, HBRUSH background)
{
    const WNDCLASS windowClass{.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW,
                               .lpfnWndProc = procedure,
                               .cbWndExtra = sizeof(CViewerWindow*),
                               .hInstance = viewerModule,
                               .hCursor = LoadCursor(nullptr, IDC_ARROW),
                               .hbrBackground = background,
                               .lpszClassName = name};
    return RegisterClass(&windowClass) != 0;
}

} // namespace

HINSTANCE GetViewerModule()
{
    return viewerModule;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        viewerModule = module;
        // A failure here makes the loading of the library fail. The display has no background
        // brush, since Paint covers its whole area.
        return RegisterViewerClass(kQuickView.windowClass, CViewerWindow::Procedure, GetSysColorBrush(COLOR_BTNFACE)) &&
               RegisterViewerClass(kQuickView.displayClass, CViewerWindow::DisplayProcedure, nullptr);
    }
    if (reason == DLL_PROCESS_DETACH) {
        // Windows does not remove a library's classes when it is unloaded, and their procedures
        // would be gone.
        UnregisterClass(kQuickView.windowClass, module);
        UnregisterClass(kQuickView.displayClass, module);
    }
    return TRUE;
}
