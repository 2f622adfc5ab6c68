/*
 * Runs a frame window around one child, whose window class comes from a library loaded at run
 * time. RunViewer resolves the path, loads the library, creates both windows while the frame is
 * still hidden, sends the file to the child, and only then shows the frame and pumps messages.
 * Destroying the frame posts the quit message that ends the loop, and the library stays loaded
 * until RunViewer returns.
 */
#include "ViewerProgram.h"

#include "ProgramIds.h"
#include "framework/Handle.h"
#include "viewer/ViewerInterface.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kFrameClass = "YK Viewer";

std::string LoadProgramText(UINT id)
{
    char text[MAX_PATH] = {};
    LoadString(GetModuleHandle(nullptr), id, text, sizeof text);
    return text;
}

int Refuse(UINT reasonId)
{
    MessageBox(nullptr, LoadProgramText(reasonId).c_str(), LoadProgramText(IDR_VIEWER).c_str(), MB_ICONEXCLAMATION);
    return EXIT_FAILURE;
}

std::string FullPathOf(const char* file)
{
    char path[MAX_PATH];
    const DWORD length = GetFullPathName(file, sizeof path, path, nullptr);
    // When the buffer is too small the call answers the size it needs: a path of 259 characters
    // fits and gives 259, one of 260 gives 261, and the name then stays as it was passed.
    return length > 0 && length < sizeof path ? path : file;
}

/// A current directory cannot be removed, and the one that the viewer is started in is the one being browsed.
void LeaveCurrentDirectory()
{
    char directory[MAX_PATH];
    if (GetSystemDirectory(directory, sizeof directory))
        SetCurrentDirectory(directory);
}

LRESULT CALLBACK FrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until CreateViewer has run, so sizing and focus messages that arrive during the frame's
    // creation go to DefWindowProc.
    const HWND viewer = GetWindow(frame, GW_CHILD);
    if (message == WM_SIZE && viewer)
        MoveWindow(viewer, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    else if (message == WM_SETFOCUS && viewer)
        SetFocus(viewer);
    else if (message == WM_COMMAND && LOWORD(wParam) == IDCLOSE)
        DestroyWindow(frame);
    else if (message == WM_DESTROY)
        PostQuitMessage(EXIT_SUCCESS);
    else
        return DefWindowProc(frame, message, wParam, lParam);
    return 0;
}

HWND CreateFrame(const std::string& title)
{
    const HINSTANCE program = GetModuleHandle(nullptr);
    const WNDCLASS frameClass{.lpfnWndProc = FrameProcedure,
                              .hInstance = program,
                              .hIcon = LoadIcon(program, MAKEINTRESOURCE(IDR_VIEWER)),
                              .hCursor = LoadCursor(nullptr, IDC_ARROW),
                              .lpszClassName = kFrameClass};
    RegisterClass(&frameClass);
    return CreateWindow(kFrameClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, program, nullptr);
}

HWND CreateViewer(HWND frame)
{
    RECT client{};
    GetClientRect(frame, &client);
    return CreateWindow(kQuickView.windowClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                        client.bottom, frame, nullptr, GetModuleHandle(nullptr), nullptr);
}

void PumpMessages(HWND frame)
{
    const HACCEL keys = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_VIEWER));
    // GetMessage answers 0 for the quit message and -1 for an error; both end the loop.
    for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;) {
        // Keys are turned into commands for the frame although the focus is in the viewer.
        if (!TranslateAccelerator(frame, keys, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

} // namespace

int RunViewer(const char* file, int showCommand)
{
    if (!*file)
        return Refuse(IDS_VIEWER_USAGE);
    // A drive without a medium is reported in the display, not by the system's box.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // Must precede the change of directory, or a relative name would be resolved against the
    // system directory.
    const std::string path = FullPathOf(file);
    LeaveCurrentDirectory();

    const UniqueModule library(LoadLibraryEx(kQuickView.library, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    const HWND frame = CreateFrame(path + " - " + LoadProgramText(IDR_VIEWER));
    const HWND viewer = CreateViewer(frame);
    // Covers a failed load too: without the library its window class is not registered, and no
    // child can be created.
    if (!viewer)
        return Refuse(IDS_VIEWER_NO_LIBRARY);

    // May live on the stack, since SendMessage returns only after the viewer has handled it.
    const ShowFileRequest request{.path = path.c_str()};
    SendMessage(viewer, kViewerShowFile, 0, reinterpret_cast<LPARAM>(&request));
    ShowWindow(frame, showCommand);
    PumpMessages(frame);
    return EXIT_SUCCESS;
}
