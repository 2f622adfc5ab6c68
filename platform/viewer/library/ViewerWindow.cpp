/*
 * Shows a file in a window that consists of a display and two scroll bars. Procedure creates the
 * CViewerWindow, keeps its pointer in the window's extra bytes and passes messages to OnMessage;
 * DisplayProcedure reaches the same object through the display's parent. Keys, wheel, bars and
 * resizing change m_viewport or m_firstColumn and then call Synchronize, which sets both bars and
 * invalidates the display, so that Paint draws the new state.
 */
#include "ViewerWindow.h"

#include "LibraryIds.h"
#include "framework/Gdi.h"
#include "viewer/ViewerInterface.h"

#include <algorithm>

namespace {

constexpr int kFontHeight = 13;
constexpr int kMargin = 4;
constexpr int kColumnsPerStep = 4;
/// A scroll bar counts in `int`, and a file may have more bytes than that.
constexpr uint64_t kMaxSteps = 1 << 30;
constexpr int kMaxMessage = 256;

// Asks the bar itself, because the scroll message carries only 16 bits of the position.
int GetThumb(HWND bar)
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_TRACKPOS};
    GetScrollInfo(bar, SB_CTL, &info);
    return info.nTrackPos;
}

// The range includes its last value, hence the total minus one. When everything fits, the bar is
// disabled and not hidden, so the layout stays the same. The total must fit an int, which
// GetBytesPerStep sees to for the vertical bar.
void SetBar(HWND bar, uint64_t first, uint64_t shown, uint64_t total)
{
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                          .nMax = std::max(static_cast<int>(total) - 1, 0),
                          .nPage = std::max(static_cast<UINT>(shown), 1u),
                          .nPos = static_cast<int>(first)};
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    // The system leaves a bar that is hidden just now as it was.
    EnableWindow(bar, shown < total);
}

std::vector<std::wstring> DescribeFailure(DWORD error)
{
    // Both buffers start out zeroed, so a text that cannot be loaded gives an empty row. The width
    // mask keeps line breaks out of the system's message, which has to fit in one row.
    wchar_t failure[kMaxMessage] = {};
    LoadStringW(GetViewerModule(), IDS_VIEWER_CANNOT_READ, failure, kMaxMessage);
    wchar_t reason[kMaxMessage] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                   error, 0, reason, kMaxMessage, nullptr);
    return {failure, reason};
}

} // namespace

CViewerWindow::CViewerWindow(HWND window) : m_window(window)
{
    // A negative height asks for the height of the characters without the leading. The fixed pitch
    // lets one cell size serve for all columns.
    const LOGFONT font{.lfHeight = -kFontHeight,
                       .lfCharSet = DEFAULT_CHARSET,
                       .lfPitchAndFamily = FIXED_PITCH | FF_MODERN,
                       .lfFaceName = "Courier New"};
    m_font.Reset(CreateFontIndirect(&font));

    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const ScopedSelection selection(dc.Get(), m_font.Get());
    GetTextExtentPoint32(dc.Get(), "0", 1, &m_cell);
    // LayOut divides by both sizes, so neither may be zero.
    m_cell = {std::max(m_cell.cx, 1L), std::max(m_cell.cy, 1L)};
}

CViewerWindow* CViewerWindow::Of(HWND window)
{
    // Null before WM_CREATE and after WM_NCDESTROY, as extra bytes start out as zero.
    return reinterpret_cast<CViewerWindow*>(GetWindowLongPtr(window, 0));
}

LRESULT CALLBACK CViewerWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // Messages that come before WM_CREATE find no object and go to DefWindowProc. WM_NCDESTROY is
    // the last one: the pointer is taken out as the object is deleted, so the lookup below finds
    // null. That also cleans up when CreateChildren fails.
    if (message == WM_CREATE)
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(new CViewerWindow(window)));
    else if (message == WM_NCDESTROY)
        delete reinterpret_cast<CViewerWindow*>(SetWindowLongPtr(window, 0, 0));

    CViewerWindow* viewer = Of(window);
    return viewer ? viewer->OnMessage(message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
}

LRESULT CALLBACK CViewerWindow::DisplayProcedure(HWND display, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message != WM_PAINT)
        return DefWindowProc(display, message, wParam, lParam);
    PAINTSTRUCT paint;
    // The parent has its object before it creates the display and keeps it until its children are
    // gone, so the pointer is not null here.
    Of(GetParent(display))->Paint(BeginPaint(display, &paint));
    EndPaint(display, &paint);
    return 0;
}

LRESULT CViewerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // An answer of -1 makes the creation of the window fail.
        return CreateChildren() ? 0 : -1;
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_KEYDOWN:
        OnKey(wParam);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        ScrollRows(LOWORD(wParam));
        return 0;
    case WM_HSCROLL:
        ScrollColumns(LOWORD(wParam));
        return 0;
    case kViewerShowFile: {
        const auto* request = reinterpret_cast<const ShowFileRequest*>(lParam);
        // A request that is missing or of another kind is treated like closing the file.
        Show(request && request->kind == ShowFileRequest::kByPath ? request->path : nullptr);
        return 0;
    }
    case kViewerCloseFile:
        Show(nullptr);
        return 0;
    default:
        return DefWindowProc(m_window, message, wParam, lParam);
    }
}

bool CViewerWindow::CreateChildren()
{
    const auto create = [this](const char* className, DWORD style) {
        // The children start without a size; LayOut gives them one on WM_SIZE.
        return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, m_window, nullptr,
                            GetViewerModule(), nullptr);
    };
    m_display = create(kQuickView.displayClass, 0);
    m_verticalBar = create(WC_SCROLLBAR, SBS_VERT);
    m_horizontalBar = create(WC_SCROLLBAR, SBS_HORZ);
    return m_display && m_verticalBar && m_horizontalBar;
}

void CViewerWindow::LayOut()
{
    CRect client;
    GetClientRect(m_window, &client);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its bars must not give the display a negative size.
    const int width = std::max(client.Width() - barWidth, 0);
    const int height = std::max(client.Height() - barHeight, 0);
    MoveWindow(m_display, 0, 0, width, height, TRUE);
    MoveWindow(m_verticalBar, width, 0, barWidth, height, TRUE);
    MoveWindow(m_horizontalBar, 0, height, width, barHeight, TRUE);

    // A width of 404 with cells 8 wide gives 50 columns after the margin. Only whole columns and
    // rows are counted.
    m_columns = std::max<int>((width - kMargin) / m_cell.cx, 1);
    m_viewport.SetHeight(height / m_cell.cy);
    Synchronize();
}

void CViewerWindow::Show(const char* path)
{
    m_firstColumn = 0;
    m_viewport.Show(path ? path : "");
    Synchronize();
}

void CViewerWindow::OnKey(WPARAM key)
{
    switch (key) {
    case VK_UP:
        return ScrollRows(SB_LINEUP);
    case VK_DOWN:
        return ScrollRows(SB_LINEDOWN);
    case VK_PRIOR:
        return ScrollRows(SB_PAGEUP);
    case VK_NEXT:
    case VK_SPACE:
        return ScrollRows(SB_PAGEDOWN);
    case VK_HOME:
        // Set before the call, because ScrollRows ends in Synchronize, which reads it.
        m_firstColumn = 0;
        return ScrollRows(SB_TOP);
    case VK_END:
        return ScrollRows(SB_BOTTOM);
    case VK_LEFT:
        return ScrollColumns(SB_LINELEFT);
    case VK_RIGHT:
        return ScrollColumns(SB_LINERIGHT);
    }
}

void CViewerWindow::OnWheel(int delta)
{
    UINT rowsPerNotch = 1;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &rowsPerNotch, 0);
    // Parts of a row are carried over in units of 1/120. At 3 rows per notch, a delta of 30 adds
    // 90 and moves nothing; the next 30 makes 180, which scrolls up one row and leaves 60.
    // Limiting the rows to the height turns the system setting for whole pages into one page.
    m_wheelRemainder += delta * static_cast<int>(std::min<UINT>(rowsPerNotch, m_viewport.GetHeight()));
    m_viewport.ScrollBy(-m_wheelRemainder / WHEEL_DELTA);
    m_wheelRemainder %= WHEEL_DELTA;
    Synchronize();
}

void CViewerWindow::ScrollRows(int code)
{
    const int direction = code == SB_LINEUP || code == SB_PAGEUP ? -1 : 1;
    if (code == SB_LINEUP || code == SB_LINEDOWN) {
        m_viewport.ScrollBy(direction);
    } else if (code == SB_PAGEUP || code == SB_PAGEDOWN) {
        m_viewport.ScrollBy(direction * m_viewport.GetHeight());
    } else if (code == SB_TOP || code == SB_BOTTOM) {
        // The largest offset stands for the end of the file.
        m_viewport.ScrollTo(code == SB_TOP ? 0 : UINT64_MAX);
    } else if (code == SB_THUMBTRACK) {
        // The last page may have fewer bytes than this one, by which the thumb's way is measured.
        const uint64_t offset = GetThumb(m_verticalBar) * GetBytesPerStep();
        // In a file of 10000 bytes with 1000 on the page, reach is 1001: a thumb at 9000 goes to
        // the end, one at 8999 to that offset. The extra step makes up for the rounding down to
        // steps. Offset 0 stays the top, even if the page reaches the end.
        const uint64_t reach = m_viewport.GetBottom() - m_viewport.GetTop() + GetBytesPerStep();
        m_viewport.ScrollTo(offset > 0 && offset + reach > m_viewport.GetFileSize() ? UINT64_MAX : offset);
    }
    Synchronize();
}

void CViewerWindow::ScrollColumns(int code)
{
    const int direction = code == SB_LINELEFT || code == SB_PAGELEFT ? -1 : 1;
    int column = m_firstColumn;
    if (code == SB_LINELEFT || code == SB_LINERIGHT)
        column += direction * kColumnsPerStep;
    else if (code == SB_PAGELEFT || code == SB_PAGERIGHT)
        column += direction * m_columns;
    else if (code == SB_THUMBTRACK)
        column = GetThumb(m_horizontalBar);
    // The widest row is that of the rows now shown, so scrolling down may leave the view further
    // right than they need. With 60 characters, 50 columns and a first column of 30, the limit
    // stays 30, so moving right changes nothing and moving left gives 26.
    m_firstColumn = std::clamp(column, 0, std::max(GetWidestRow() - m_columns, m_firstColumn));
    Synchronize();
}

uint64_t CViewerWindow::GetBytesPerStep() const
{
    // Up to 1 GiB a step is one byte, except at exactly that size, where it is two; 5 GiB gives 6.
    // The number of steps thus stays below kMaxSteps.
    return m_viewport.GetFileSize() / kMaxSteps + 1;
}

int CViewerWindow::GetWidestRow() const
{
    size_t widest = 0;
    for (const std::wstring& row : m_viewport.GetRows())
        widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

void CViewerWindow::Synchronize()
{
    const uint64_t step = GetBytesPerStep();
    const uint64_t top = m_viewport.GetTop() / step;
    SetBar(m_verticalBar, top, m_viewport.GetBottom() / step - top, m_viewport.GetFileSize() / step);
    // The total is at least the first column plus the columns shown, so that the thumb's position
    // stays within the range.
    SetBar(m_horizontalBar, m_firstColumn, m_columns, std::max(GetWidestRow(), m_firstColumn + m_columns));
    // Nothing is erased beforehand, as Paint fills the whole display; this avoids flicker.
    InvalidateRect(m_display, nullptr, FALSE);
}

void CViewerWindow::Paint(HDC dc) const
{
    const ScopedSelection selection(dc, m_font.Get());
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));

    // After an error the description takes the place of the rows, and it is not shifted sideways.
    const bool failed = m_viewport.GetError() != ERROR_SUCCESS;
    CRect rest;
    GetClientRect(m_display, &rest);
    for (const std::wstring& row : failed ? DescribeFailure(m_viewport.GetError()) : m_viewport.GetRows()) {
        // A row that ends left of the first column gives no characters, but its strip is still
        // filled by ETO_OPAQUE below.
        const size_t hidden = failed ? 0 : std::min<size_t>(m_firstColumn, row.size());
        const CRect line(rest.left, rest.top, rest.right, rest.top + m_cell.cy);
        ExtTextOutW(dc, kMargin, line.top, ETO_OPAQUE, &line, row.data() + hidden, row.size() - hidden, nullptr);
        rest.top = line.bottom;
    }
    // What is left under the last row has to be covered too, or old rows would remain there.
    FillRect(dc, &rest, GetSysColorBrush(COLOR_WINDOW));
}
