/*
 * Shows the object under the neighbouring pane's cursor, inside a window of the outside viewer's
 * class. A timer polls the neighbour and passes an object that has come to rest to ShowObject,
 * which sends a file to the viewer or gathers a directory's totals into m_summary. While m_summary
 * is set, the viewer's child windows stay hidden and the view paints itself; showing a file clears
 * it and brings them back. Messages handled here mostly go through Default too, so that the
 * viewer's own window procedure still works.
 */
#include "quickview/ViewerView.h"

#include "frame/MainWnd.h"
#include "frame/PaneText.h"
#include "framework/Document.h"
#include "framework/MessageMap.h"
#include "obj/Registry.h"
#include "quickview/QuickViewer.h"
#include "resources/InfoIds.h"
#include "util/NumberText.h"

namespace {

constexpr UINT_PTR kFollowTimer = 5;
constexpr UINT kFollowMilliseconds = 100;

constexpr int kSummaryMargin = 20;
constexpr int kSummaryRightMargin = 10;

/// Empty for a path that is too long, and without the message, which the timer would bring up again and again.
CString PathOf(const CUnknownObject& object)
{
    const CString path = object.GetPathNode()->GetDisplayPath();
    return path.GetLength() < MAX_PATH ? path : CString();
}

} // namespace

const MessageMap& CViewerView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CViewerView>(CYKView::GetMessageMap())
                                      .On<WM_CREATE>(&CViewerView::OnCreate)
                                      .On<WM_TIMER>(&CViewerView::OnTimer)
                                      .On<WM_SIZE>(&CViewerView::OnSize)
                                      .On<WM_ERASEBKGND>(&CViewerView::OnEraseBackground)
                                      .On<WM_SETFOCUS>(&CViewerView::OnSetFocus);
    return map;
}

bool CViewerView::PreCreateWindow(CREATESTRUCT& creation)
{
    const ViewerNames* viewer = GetQuickViewer();
    // Without a loaded viewer there is no window class to use, so the creation is refused.
    if (!viewer || !CYKView::PreCreateWindow(creation))
        return false;
    // Set after the base class has had its turn, so that the viewer's class is the one that
    // stands.
    creation.lpszClass = viewer->windowClass;
    creation.style |= WS_CLIPCHILDREN;
    return true;
}

int CViewerView::OnCreate()
{
    // Default lets the viewer create its own parts first. A view without its timer could not
    // follow the cursor, so that failure counts as a failed creation too.
    return Default() != kCreateFailed && SetTimer(kFollowTimer, kFollowMilliseconds) ? 0 : kCreateFailed;
}

void CViewerView::OnInitialUpdate()
{
    CYKView::OnInitialUpdate();
    CUnknownObject* underCursor = GetNeighbourObject();
    // Noting the cursor's path as already shown keeps OnTimer from replacing the named file a
    // moment later.
    if (CUnknownObject* named = GetYKMainWnd()->GetObjectA()) {
        // A file that the user has named stays until the neighbour's cursor moves.
        m_lastShown = underCursor ? PathOf(*underCursor) : CString();
        ShowObject(*named);
    } else if (underCursor) {
        ShowObject(*underCursor);
    }
}

CUnknownObject* CViewerView::GetNeighbourObject() const
{
    CYKView* neighbour = GetNextView();
    return neighbour ? neighbour->GetActiveObject() : nullptr;
}

void CViewerView::OnTimer(UINT_PTR timer)
{
    // The viewer's window may run timers of its own, so each one is passed on.
    Default();
    CUnknownObject* object = timer == kFollowTimer && IsWindowVisible() ? GetNeighbourObject() : nullptr;
    if (!object)
        return;
    // What the cursor only passes over is not shown.
    const CString path = PathOf(*object);
    // A path must be seen on two ticks in a row. When the cursor goes from A to B, the first tick
    // only stores B in m_lastSeen; the second finds it unchanged and shows it, and the third finds
    // it in m_lastShown and does nothing.
    const bool rests = std::exchange(m_lastSeen, path) == path;
    // The test of rests comes first, so m_lastShown is left alone while the cursor moves. It is
    // updated even when ShowObject turns the object down, which saves trying again at every tick.
    if (rests && std::exchange(m_lastShown, path) != path)
        ShowObject(*object);
}

void CViewerView::ShowObject(CUnknownObject& object)
{
    const CString path = PathOf(object);
    // An object that is turned down leaves the display and the document's name as they were.
    if (path.IsEmpty() || object.GetPathNode()->IsClient())
        return;
    if (object.Type() == obType::File)
        ShowFile(path);
    else if (object.Type() == obType::Directory)
        ShowSummary(object);
    else
        return;
    GetDocument()->SetPathName(path);
    GetPaneFrame()->OnActiveView();
}

void CViewerView::ShowFile(const CString& path)
{
    const ShowFileRequest request{.path = path};
    SendMessage(kViewerShowFile, 0, &request);
    // The summary is cleared before the redraw, because OnEraseBackground and OnDraw test it. The
    // children come back only if a summary had hidden them.
    if (std::exchange(m_summary, std::nullopt))
        ShowDisplayWindow(true);
}

void CViewerView::ShowSummary(CUnknownObject& directory)
{
    const NodeRef node(directory.GetPathNode());
    SizeTotals totals;
    // The entry for the parent directory is not added up; its totals stay as they start.
    if (!directory.IsParentEntry())
        node->GetChildrenSize(totals, true);
    // Set before the window is redrawn, so that the painting finds the new summary.
    m_summary = Summary{directory.GetName(), totals.all};
    ShowDisplayWindow(false);
    RedrawWindow();
}

void CViewerView::ShowDisplayWindow(bool show)
{
    // The viewer lets go of its file before its display is hidden.
    if (!show)
        SendMessage(kViewerCloseFile);
    // The viewer's children are its display and its scroll bars.
    for (HWND child = ::GetWindow(*this, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::ShowWindow(child, show ? SW_SHOWNA : SW_HIDE);
    if (show)
        RedrawWindow();
}

void CViewerView::OnSize()
{
    Default();
    // A viewer may show its children again when it lays them out.
    if (m_summary)
        ShowDisplayWindow(false);
}

bool CViewerView::OnEraseBackground(HDC dc)
{
    // The summary gets the framed background of a pane; otherwise the area around the viewer's
    // children gets the plain face colour.
    if (m_summary)
        PaintFramedBackground(CDC(dc), GetClientRect());
    else
        CDC(dc).FillSolidRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
    return true;
}

void CViewerView::OnDraw(CDC& dc)
{
    if (!m_summary)
        return;
    const auto label = [](UINT id) { return PaneText::Label(LoadText(id)); };
    const ObjectCounts& counts = m_summary->counts;
    const PaneLine table[] = {
        {label(IDS_SUMMARY_DIRECTORIES), PaneText::Value(FormatText("%lu", counts.directories))},
        {label(IDS_SUMMARY_FILES), PaneText::Value(FormatText("%lu", counts.files))},
        {label(IDS_SUMMARY_BYTES), PaneText::Value(CNumericString(counts.bytes))},
    };

    const CRect client = GetClientRect();
    const CRect area(kSummaryMargin, kSummaryMargin, client.right - kSummaryRightMargin, client.bottom);
    const CFont font(AfxGetRegistry()->fonts.panel);
    const CPaneWriter writer(dc, font, area);
    CPoint place = area.TopLeft();
    const PaneLine title = {label(IDS_SUMMARY_BEFORE_NAME), PaneText::Value(m_summary->name),
                            label(IDS_SUMMARY_AFTER_NAME)};
    writer.Write(place, writer.Fit(title, area.Width()));
    // This step and the one at the top of the loop leave a blank line below the title: with a
    // spacing of 16, the title is at 20 and the rows at 52, 68 and 84.
    place.y += writer.GetLineSpacing();
    // The directories label sets the width of the label column for all three rows.
    const int labelWidth = writer.Measure({label(IDS_SUMMARY_DIRECTORIES)});
    for (const PaneLine& line : table) {
        place.y += writer.GetLineSpacing();
        writer.Write(place, writer.Fit(line, area.Width(), labelWidth), labelWidth);
    }
}

void CViewerView::OnSetFocus()
{
    Default();
    if (CYKView* neighbour = GetNextView())
        neighbour->RedrawItem(neighbour->GetCurSel());
}
