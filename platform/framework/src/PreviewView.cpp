#include "framework/PreviewView.h"

#include "../res/PrintingIds.h"
#include "framework/Exception.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/PreviewIds.h"

#include <algorithm>

namespace {

constexpr int kLargestZoom = 3;
constexpr int kBorder = 10;
constexpr int kShadow = 3;
constexpr int kScrollStep = 24;
/// The id of whichever of the two views the frame does not lay out.
constexpr UINT kSpareId = AFX_IDW_PANE_FIRST + 1;

} // namespace

const MessageMap& CPreviewView::GetMessageMap() const
{
    using Self = CPreviewView;
    static const MessageMap map =
        MessageMapFor<Self>(CScrollView::GetMessageMap())
            .On<WM_SIZE>(&Self::FitSheet)
            .On<WM_ERASEBKGND>([](Self&) { return true; })
            .On<WM_KEYDOWN>(&Self::OnKeyDown)
            .On<WM_LBUTTONUP>(&Self::OnClick)
            .Command(ID_FILE_PRINT, &Self::OnPrint)
            .Command(ID_FILE_CLOSE, &Self::EndPreview)
            .Command(ID_PREVIEW_CLOSE, &Self::EndPreview)
            .Command(ID_PREVIEW_NEXT, [](Self& view) { view.ShowPage(view.m_page + 1); })
            .Command(ID_PREVIEW_PREVIOUS, [](Self& view) { view.ShowPage(view.m_page - 1); })
            .Command(ID_PREVIEW_ZOOM_IN, [](Self& view) { view.SetZoom(view.m_zoom + 1); })
            .Command(ID_PREVIEW_ZOOM_OUT, [](Self& view) { view.SetZoom(view.m_zoom - 1); })
            .Update(ID_PREVIEW_NEXT, [](Self& view, CCmdUI& ui) { ui.Enable(view.m_page < view.m_layout->pageCount); })
            .Update(ID_PREVIEW_PREVIOUS, [](Self& view, CCmdUI& ui) { ui.Enable(view.m_page > 1); })
            .Update(ID_PREVIEW_ZOOM_IN, [](Self& view, CCmdUI& ui) { ui.Enable(view.m_zoom < kLargestZoom); })
            .Update(ID_PREVIEW_ZOOM_OUT, [](Self& view, CCmdUI& ui) { ui.Enable(view.m_zoom > 1); });
    return map;
}

void CPreviewView::DoPrintPreview(CView& view, std::unique_ptr<CPrintout> printout, UINT acceleratorsId)
{
    const CPrintout::Layout layout = printout->LayOutFor(AfxGetPrinter().CreateDC().Get());
    CFrameWnd& frame = *view.GetParentFrame();
    auto* preview =
        static_cast<CPreviewView*>(CreateView({RUNTIME_CLASS(CPreviewView), view.GetDocument()}, frame, kSpareId));
    if (!preview || !preview->m_bar.Create(frame, AFX_IDD_PREVIEW_TOOLBAR, AFX_IDD_PREVIEW_TOOLBAR)) {
        if (preview)
            preview->DestroyWindow();
        throw CException(LoadText(AFX_IDP_COMMAND_FAILURE));
    }
    preview->m_printout = std::move(printout);
    preview->m_layout = layout;
    preview->TakePlaceOf(view, acceleratorsId);
    preview->ShowPage(1);
}

void CPreviewView::TakePlaceOf(CView& view, UINT acceleratorsId)
{
    CFrameWnd& frame = *GetParentFrame();
    m_hiddenView = view.GetSafeHwnd();
    SetWindowLongPtr(view, GWLP_ID, kSpareId);
    SetWindowLongPtr(*this, GWLP_ID, AFX_IDW_PANE_FIRST);
    frame.SetActiveView(this);
    view.ShowWindow(SW_HIDE);
    frame.LoadAccelTable(acceleratorsId);
    frame.SetCloseProcedure([this] {
        EndPreview();
        return true;
    });
    frame.RecalcLayout();
}

void CPreviewView::EndPreview()
{
    const InUse use(*this);
    CFrameWnd& frame = *GetParentFrame();
    frame.SetCloseProcedure({});
    frame.LoadAccelTable(frame.GetResourceId());
    SetWindowLongPtr(*this, GWLP_ID, kSpareId);
    SetWindowLongPtr(m_hiddenView, GWLP_ID, AFX_IDW_PANE_FIRST);
    m_hiddenView.ShowWindow(SW_SHOW);
    frame.SetActiveView(FromHandle<CView>(m_hiddenView));
    m_bar.DestroyWindow();
    DestroyWindow();
    frame.RecalcLayout();
}

void CPreviewView::OnPrint()
{
    EndPreview();
    // Posted, since the button that asks for this is gone in the middle of its click.
    m_hiddenView.GetParent().PostCommand(ID_FILE_PRINT);
}

void CPreviewView::OnKeyDown(UINT key)
{
    if (key == VK_UP || key == VK_DOWN)
        OnScroll(SB_VERT, key == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0);
    else if (key == VK_LEFT || key == VK_RIGHT)
        OnScroll(SB_HORZ, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0);
    else if (key == VK_HOME || key == VK_END)
        ShowPage(key == VK_HOME ? 1 : m_layout->pageCount);
}

void CPreviewView::OnClick()
{
    SetZoom(m_zoom % kLargestZoom + 1);
}

void CPreviewView::ShowPage(int page)
{
    m_page = std::clamp(page, 1, m_layout->pageCount);
    m_bar.SetDlgItemText(IDC_PRINT_PAGE, FormatText(IDS_PRINT_PAGE_OF, m_page, m_layout->pageCount));
    ScrollToPosition({GetScrollPosition().x, 0});
    Invalidate();
    // A button of the bar that kept the focus would keep the keys too.
    SetFocus();
}

void CPreviewView::SetZoom(int zoom)
{
    m_zoom = std::clamp(zoom, 1, kLargestZoom);
    FitSheet();
    ScrollToPosition({(GetTotalSize().cx - GetClientRect().Width()) / 2, GetScrollPosition().y});
    SetFocus();
}

void CPreviewView::FitSheet()
{
    if (!m_layout)
        return;
    // By the window's size, which the scroll bars do not change as they come and go.
    CRect room = GetWindowRect();
    room.DeflateRect(kBorder + GetSystemMetrics(SM_CXBORDER), kBorder + GetSystemMetrics(SM_CYBORDER));
    const CSize paper = m_layout->paper.sheet;
    const int height = m_zoom * std::max(std::min(room.Height(), MulDiv(room.Width(), paper.cy, paper.cx)), kBorder);
    const CSize size(MulDiv(height, paper.cx, paper.cy), height);
    SetScrollSizes(size + CSize(2 * kBorder, 2 * kBorder), {}, {kScrollStep, kScrollStep});

    const CSize spare = GetClientRect().Size() - size;
    m_sheet = CRect(CPoint(std::max<int>(spare.cx / 2, kBorder), std::max<int>(spare.cy / 2, kBorder)), size);
    Invalidate();
}

void CPreviewView::OnDraw(CDC& dc)
{
    constexpr COLORREF kPaperColor = RGB(255, 255, 255);
    CRect shadow = m_sheet;
    shadow.OffsetRect(kShadow, kShadow);
    dc.FillSolidRect(dc.GetClipBox(), GetSysColor(COLOR_APPWORKSPACE));
    dc.FillSolidRect(shadow, GetSysColor(COLOR_3DDKSHADOW));
    dc.FillSolidRect(m_sheet, kPaperColor);
    if (m_layout)
        DrawPage(dc);
}

void CPreviewView::DrawPage(CDC& dc) const
{
    const ScopedSavedDC saved = dc.Save();
    dc.IntersectClipRect(m_sheet);
    const PaperGeometry& paper = m_layout->paper;
    const CSize origin = m_sheet.TopLeft() - GetScrollPosition();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, paper.sheet.cx, paper.sheet.cy, nullptr);
    SetViewportExtEx(dc, m_sheet.Width(), m_sheet.Height(), nullptr);
    SetWindowOrgEx(dc, -paper.printable.left, -paper.printable.top, nullptr);
    SetViewportOrgEx(dc, origin.cx, origin.cy, nullptr);
    m_printout->OnPrint(dc, m_page);
}
