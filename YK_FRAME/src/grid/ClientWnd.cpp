/*
 * Paints the borders round the visible panes and turns mouse input between them into splitter
 * drags. A press on a handle stores the hit in m_drag and captures the mouse, moves redraw the
 * tracker lines, and the release hands the hit and the point to the main window. A lost capture
 * ends in OnCaptureChanged, which drops the drag and erases the tracker. Points and tracker lines
 * are in client coordinates and are shifted by kBorder just before they are drawn on a window
 * context.
 */
#include "grid/ClientWnd.h"

#include "frame/MainWnd.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "obj/HostApp.h"

namespace {

constexpr int kBorder = CSplitterLayout::kBorder;

HCURSOR CursorFor(const SplitterHit& hit)
{
    using enum SplitterCursor;
    const bool left = hit.rows[kLeftColumn];
    const bool right = hit.rows[kRightColumn];
    // Two false flags mean that nothing was hit, which gives the arrow.
    if (!hit.columns)
        return left != right ? GetHostApp().GetSplitterCursor(Horizontal) : LoadCursor(nullptr, IDC_ARROW);
    return GetHostApp().GetSplitterCursor(left ? (right ? FourWay : VerticalAndLeft)
                                               : (right ? VerticalAndRight : Vertical));
}

void SetSplitterCursor(const SplitterHit& hit)
{
    SetCursor(CursorFor(hit));
}

CBrush HalftoneBrush()
{
    constexpr WORD kEven = 0x5555;
    constexpr WORD kOdd = 0xAAAA;
    constexpr WORD kRows[] = {kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd};
    // Bitmap rows are padded to whole words, so each WORD holds one row of eight pixels. Its two
    // bytes are equal, so the byte order does not matter.
    const CBitmap pattern(CreateBitmap(std::size(kRows), std::size(kRows), 1, 1, kRows));
    return CBrush(pattern.Get());
}

} // namespace

const MessageMap& CYKClientWnd::GetMessageMap() const
{
    // The sunken edge counts as client area: it holds the outer panes' borders, and hidden panes are pulled from it.
    static const MessageMap map =
        MessageMapFor<CYKClientWnd>(CWnd::GetMessageMap())
            .On<WM_NCHITTEST>([](CYKClientWnd&) { return HTCLIENT; })
            .On<WM_NCPAINT>([](CYKClientWnd& self) { self.PaintBorders(); })
            .On<WM_PAINT>(&CYKClientWnd::OnPaint)
            .On<WM_LBUTTONDOWN>(&CYKClientWnd::OnLButtonDown)
            .On<WM_MOUSEMOVE>(&CYKClientWnd::OnMouseMove)
            .On<WM_LBUTTONUP>([](CYKClientWnd& self, UINT, CPoint point) { self.StopTracking(point); })
            .On<WM_CAPTURECHANGED>(&CYKClientWnd::OnCaptureChanged)
            .On<WM_SETCURSOR>(&CYKClientWnd::OnSetCursor);
    return map;
}

void CYKClientWnd::OnPaint()
{
    // The default handling comes first, or it could paint over the borders that lie between the
    // panes.
    Default();
    PaintBorders();
}

void CYKClientWnd::PaintBorders() const
{
    const CWindowDC dc(*this);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const CYKPaneInfo& cell : m_mainWnd.GetGrid().Cells()) {
        if (!cell.IsVisible())
            continue;
        CRect border = cell.GetFrame()->GetRectInParent();
        // The frame's rectangle counts from the client area, the context from the window's corner.
        // A frame at client x 0 moves to kBorder and is then widened back to 0, so the border runs
        // just outside the pane.
        border.OffsetRect(kBorder, kBorder);
        border.InflateRect(kBorder, kBorder);
        dc.Draw3dRect(border, face, face);
        border.DeflateRect(1, 1);
        dc.Draw3dRect(border, GetSysColor(COLOR_BTNSHADOW), face);
    }
}

SplitterHit CYKClientWnd::HitTest(CPoint point) const
{
    return m_mainWnd.GetSplitters().HitTest(point);
}

void CYKClientWnd::CaptureForSplitter()
{
    const CPaneGrid& grid = m_mainWnd.GetGrid();
    // With every cell visible there is no hidden pane to pull in, and a capture already held is
    // left alone. OnMouseMove gives the mouse back once it leaves the handle.
    if (grid.VisibleCount() < std::ssize(grid.Cells()) && !GetCapture())
        SetCapture();
}

void CYKClientWnd::OnLButtonDown(UINT, CPoint point)
{
    // The MDI client's class gets no double clicks.
    const DWORD now = GetMessageTime();
    // The unsigned difference survives the wrap of the message clock: from 0xFFFFFFF0 to 0x10 is
    // 32 ms. The optional is empty before the first click, which therefore goes to StartTracking.
    if (const auto last = std::exchange(m_lastClickTime, now); last && now - *last < GetDoubleClickTime())
        m_mainWnd.SetDefaultSplitters();
    else
        StartTracking(point);
}

void CYKClientWnd::StartTracking(CPoint point)
{
    const SplitterHit hit = HitTest(point);
    if (!hit) {
        // CaptureForSplitter may have taken the mouse earlier, and a press beside the handles must
        // not keep it.
        ReleaseCapture();
        return;
    }
    SetCapture();
    SetFocus();
    m_drag = hit;
    // Painting that came later would spoil the tracker, which is erased by inverting it again.
    RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN);
    PaintTracker(m_mainWnd.GetSplitters().TrackerLines(hit, point));
    SetSplitterCursor(hit);
}

void CYKClientWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_drag) {
        PaintTracker(m_mainWnd.GetSplitters().TrackerLines(*m_drag, point));
        return;
    }
    // Captured moves also come from outside the window, where HitTest alone would still answer an
    // edge handle: it tests only one side of the edge zone.
    CRect reach = GetClientRect();
    reach.InflateRect(kBorder, kBorder);
    const SplitterHit hit = reach.PtInRect(point) ? HitTest(point) : SplitterHit();
    if (!hit && HasCapture())
        ReleaseCapture();
    SetSplitterCursor(hit);
}

void CYKClientWnd::StopTracking(CPoint point)
{
    // Copied first, because ReleaseCapture calls OnCaptureChanged before it returns, and that
    // resets m_drag. It also erases the tracker before the panes are moved.
    const std::optional<SplitterHit> drag = m_drag;
    ReleaseCapture();
    if (drag)
        m_mainWnd.OnStopTracking(*drag, point);
}

void CYKClientWnd::OnCaptureChanged(HWND gaining)
{
    // SetCapture in a window that already has the mouse names that window as the gainer; nothing
    // is lost then.
    if (gaining == m_hWnd)
        return;
    m_drag.reset();
    PaintTracker({});
}

LRESULT CYKClientWnd::OnSetCursor(HWND window, int, UINT)
{
    // The mouse move that follows sets the cursor.
    return window == m_hWnd ? TRUE : Default();
}

void CYKClientWnd::PaintTracker(std::vector<CRect> lines)
{
    if (lines == m_tracker)
        return;
    // Unlike a window's usual context, this one draws over its children.
    const CDC dc(GetDCEx(*this, nullptr, DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS));
    const CBrush brush = HalftoneBrush();
    // Inverting the old lines a second time restores what was under them; inverting the new ones
    // draws them. m_tracker must therefore match what is on the screen.
    for (const auto* set : {&m_tracker, &lines}) {
        const auto selection = dc.Select(brush);
        for (CRect line : *set) {
            line.OffsetRect(kBorder, kBorder);
            dc.PatBlt(line, PATINVERT);
        }
    }
    ReleaseDC(*this, dc);
    m_tracker = std::move(lines);
}
