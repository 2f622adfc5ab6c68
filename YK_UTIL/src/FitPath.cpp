/*
 * Shortens a path to fit a window by replacing the part after the drive with an ellipsis.
 * ShortenPath leaves the measuring to its callback, which FitPathInWindow supplies from the
 * window's font and width.
 */
#include "util/FitPath.h"

#include "framework/Gdi.h"
#include "framework/Path.h"
#include "framework/WindowRef.h"

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr size_t kShortestLength = kDriveRootLength + kEllipsis.size();

} // namespace

CString ShortenPath(const char* path, const std::function<bool(std::string_view)>& fits)
{
    const std::string_view whole = path;
    if (whole.size() <= kShortestLength || fits(whole))
        return whole;

    const std::string_view drive = whole.substr(0, whole.substr(1).starts_with(":\\") ? kDriveRootLength : 0);
    // C:\FOLDER\FILE.TXT has 18 bytes; the first try, 17, keeps a tail of 11: C:\...ER\FILE.TXT.
    // At kShortestLength the result is returned even if it does not fit, which ends the loop.
    for (size_t length = whole.size() - 1;; --length) {
        const size_t tailLength = length - drive.size() - kEllipsis.size();
        const CString shortened = CString(drive) + kEllipsis + whole.substr(whole.size() - tailLength);
        if (length == kShortestLength || fits(shortened))
            return shortened;
    }
}

void FitPathInWindow(const char* path, const WindowRef* window)
{
    const CClientDC dc(*window);
    // Must precede the measuring, since metrics and extents depend on the selected font.
    const ScopedSelection font = dc.Select(window->GetFont());
    const int room = window->GetWindowRect().Width() - dc.GetTextMetrics().tmMaxCharWidth;
    window->SetWindowText(ShortenPath(path, [&](std::string_view text) { return dc.GetTextExtent(text).cx < room; }));
}
