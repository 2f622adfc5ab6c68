/*
 * Shows a CHexEditor as a scrolling dump and turns keys, characters and clicks into calls on it.
 * Scroll positions are pixels while the editor counts lines and columns, and m_character converts
 * between the two. After an edit the scroll sizes are renewed first, then the cursor is brought
 * into view, and the caret is placed last, from the final scroll position. Painting formats the
 * lines afresh from the data, which may mean reading a file.
 */
#include "hex/HexView.h"

#include "framework/Archive.h"
#include "framework/Document.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "obj/Registry.h"

#include <algorithm>

namespace {

/// The font of the settings, or one of its size with a fixed pitch if it has none.
CFont MakeDumpFont()
{
    LOGFONT description = AfxGetRegistry()->fonts.hexEditor;
    description.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    CFont font(description);
    const CClientDC screen(nullptr);
    const ScopedSelection selection = screen.Select(font);
    // The flag means the opposite of its name.
    if (!(screen.GetTextMetrics().tmPitchAndFamily & TMPF_FIXED_PITCH))
        return font;
    // Without a face name, Windows picks a font by the remaining fields, here the fixed pitch.
    description.lfFaceName[0] = '\0';
    return CFont(description);
}

CSize CharacterSize(HFONT font)
{
    const CClientDC screen(nullptr);
    const ScopedSelection selection = screen.Select(font);
    const CSize size = screen.GetTextExtent("0");
    // Never 0, because line and column numbers are found by dividing by these.
    return {std::max<int>(size.cx, 1), std::max<int>(size.cy, 1)};
}

int LengthLimitFor(CSize character)
{
    // Positions are pixels of 32 bits, with room to spare for a window's height.
    constexpr int kLargestPosition = INT_MAX - SHRT_MAX;
    // Counts lines of 8 bytes, which make the tallest dump. At 16 pixels a line this is
    // 2,147,450,880 / 16 * 8 = 1,073,725,440 bytes. The divisor is at least 8, so the product
    // cannot overflow.
    return kLargestPosition / std::max<int>(character.cy, CHexEditor::kShortLine) * CHexEditor::kShortLine;
}

} // namespace

// m_font is declared before m_character, and so is ready to be measured.
CHexView::CHexView() : m_font(MakeDumpFont()), m_character(CharacterSize(m_font)) {}

std::uint64_t CHexView::GetLengthLimit()
{
    return LengthLimitFor(CharacterSize(MakeDumpFont()));
}

const MessageMap& CHexView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CHexView>(CYKScrollView::GetMessageMap())
                                      .On<WM_SIZE>(&CHexView::OnSize)
                                      .On<WM_SETFOCUS>(&CHexView::OnSetFocus)
                                      .On<WM_KILLFOCUS>(&CHexView::OnKillFocus)
                                      .On<WM_KEYDOWN>(&CHexView::OnKeyDown)
                                      .On<WM_CHAR>(&CHexView::OnChar)
                                      .On<WM_LBUTTONDOWN>(&CHexView::OnClick)
                                      .Command(ID_EDITOR_BYTES_PER_LINE, &CHexView::OnToggleBytesPerLine);
    return map;
}

// The data

void CHexView::Serialize(CArchive& archive)
{
    CFile& file = *archive.GetFile();
    if (archive.IsStoring())
        m_editor.GetData().WriteTo(file);
    else
        m_editor.Reset(CHexData(file, ChooseStorageMode(GatherStorageFacts(file))), LengthLimitFor(m_character));
}

void CHexView::OnSaveEnded(bool saved, const CString& path)
{
    try {
        m_editor.GetData().OnSaveEnded(saved, path);
    } catch (const CFileException&) {
        AfxReportCurrentException();
    }
}

void CHexView::ResetData()
{
    m_editor.Reset();
    UpdateSizes();
}

void CHexView::OnUpdate(CView*, LPARAM)
{
    OnSize();
    Invalidate();
}

// Input

void CHexView::OnKeyDown(UINT key)
{
    if (key == VK_INSERT)
        m_editor.ToggleInserting();
    else if (MoveCursor(key))
        KeepCursorInView();
    Default();
}

bool CHexView::MoveCursor(UINT key)
{
    const bool control = IsKeyHeld(VK_CONTROL);
    switch (key) {
    case VK_LEFT:
        m_editor.MoveLeft();
        return true;
    case VK_RIGHT:
        m_editor.MoveRight();
        return true;
    case VK_UP:
    case VK_DOWN:
        m_editor.MoveByLines(key == VK_UP ? -1 : 1);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        OnScroll(SB_VERT, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        m_editor.MoveByLines(key == VK_PRIOR ? -VisibleLines() : VisibleLines());
        return true;
    case VK_HOME:
        control ? m_editor.MoveToByte(0) : m_editor.MoveToLineStart();
        return true;
    case VK_END:
        control ? m_editor.MoveToByte(INT_MAX) : m_editor.MoveToLineEnd();
        return true;
    default:
        return false;
    }
}

void CHexView::OnChar(UINT character)
{
    if (!m_editor.Type(static_cast<char>(character)))
        return;
    GetDocument()->SetModifiedFlag();
    // A typed byte may add a line, and the view can scroll there only once the sizes allow for it.
    UpdateSizes();
    KeepCursorInView();
    // Lines are padded to a fixed width and paint their own background, so nothing needs erasing.
    // The whole view is redrawn because an insertion shifts the bytes behind it.
    Invalidate(false);
}

void CHexView::OnClick(UINT, CPoint point)
{
    const CPoint scrolled = GetScrollPosition();
    m_editor.MoveToCharacter((scrolled.y + point.y) / m_character.cy, (scrolled.x + point.x) / m_character.cx);
    KeepCursorInView();
}

void CHexView::OnToggleBytesPerLine()
{
    m_editor.ToggleBytesPerLine();
    OnUpdate(nullptr, 0);
}

// Scrolling

int CHexView::VisibleLines() const
{
    return std::max<int>(GetClientRect().Height() / m_character.cy, 1);
}

void CHexView::UpdateSizes()
{
    // With the window's odd pixels added to the height, the last position too is that of a whole line.
    const int odd = GetClientRect().Height() % m_character.cy;
    SetScrollSizes(CSize(m_editor.GetLineWidth() * m_character.cx, m_editor.GetLineCount() * m_character.cy + odd),
                   CSize(0, VisibleLines() * m_character.cy), m_character);
}

void CHexView::OnSize()
{
    UpdateSizes();
    // Back to the offsets, which a narrower window may have pushed out of sight.
    ScrollToPosition({0, GetScrollPosition().y});
    KeepCursorInView();
}

void CHexView::OnScroll(int bar, UINT code, int thumb)
{
    // A dragged thumb stops at whole lines: with lines of 16, 100 becomes 96.
    CYKScrollView::OnScroll(bar, code, bar == SB_VERT ? thumb - thumb % m_character.cy : thumb);
    PlaceCaret();
}

CPoint CHexView::CursorInPicture() const
{
    return CPoint(m_editor.GetCursorColumn() * m_character.cx, m_editor.GetCursorLine() * m_character.cy);
}

void CHexView::KeepCursorInView()
{
    const CPoint cursor = CursorInPicture();
    const int width = GetClientRect().Width();
    CPoint position = GetScrollPosition();
    if (cursor.x < position.x || cursor.x + m_character.cx > position.x + width)
        position.x = cursor.x - width / 2;
    position.y = std::clamp(position.y, cursor.y - (VisibleLines() - 1) * m_character.cy, cursor.y);
    ScrollToPosition(position);
    PlaceCaret();
}

// The caret

void CHexView::OnSetFocus()
{
    Default();
    // The caret is shared by the windows of a thread, so it exists only while this one has the
    // focus. A new caret is hidden until ShowCaret.
    CreateCaret(*this, nullptr, 2 * GetSystemMetrics(SM_CXBORDER), m_character.cy);
    PlaceCaret();
    ShowCaret(*this);
}

void CHexView::OnKillFocus()
{
    Default();
    DestroyCaret();
}

void CHexView::PlaceCaret() const
{
    const CSize caret = CursorInPicture() - GetScrollPosition();
    // Without the focus, the caret may be another window's. A cursor far out of sight is put just
    // above or below the window, which keeps the coordinate small.
    if (HasFocus())
        SetCaretPos(caret.cx, std::clamp<int>(caret.cy, -m_character.cy, GetClientRect().Height()));
}

// Painting

void CHexView::OnDraw(CDC& dc)
{
    const ScopedSelection font = dc.Select(m_font);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    const CRect area = dc.GetClipBox();
    const CPoint scrolled = GetScrollPosition();
    // The added 1 takes in a line that lies only partly inside the area.
    const int end = std::min<int>((scrolled.y + area.bottom) / m_character.cy + 1, m_editor.GetLineCount());
    for (int line = (scrolled.y + area.top) / m_character.cy; line < end; ++line) {
        const int y = line * m_character.cy - scrolled.y;
        try {
            dc.TextOut(-scrolled.x, y, m_editor.FormatLine(line));
        } catch (const CFileException& failure) {
            // A message box would uncover the view, and so ask for the same line again.
            return dc.TextOut(0, y, failure.what());
        }
    }
}
