/*
 * Runs the system's toolbar control as a bar of a frame. Create must come before LoadButtons,
 * which loads the images and then adds a button for each command. Clicks, tips and the enabled and
 * checked states are all answered by the parent frame. A press beside the buttons starts a drag
 * that docks the bar at the top or bottom; m_dragging marks it until the mouse capture is lost.
 */
#include "framework/ToolBar.h"

#include "framework/FrameWnd.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"

namespace {

constexpr int kSeparatorWidth = 8;
/// The divider line, and the room above and below the buttons.
constexpr int kHeightAroundButtons = 6;

} // namespace

CToolBar::~CToolBar()
{
    // The window may outlive the images by a moment.
    SendMessage(TB_SETIMAGELIST, 0, nullptr);
}

const MessageMap& CToolBar::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CToolBar>(CControlBar::GetMessageMap())
                                      .On<WM_LBUTTONDOWN>(&CToolBar::OnLButtonDown)
                                      .On<WM_MOUSEMOVE>(&CToolBar::OnMouseMove)
                                      .On<WM_LBUTTONUP>(&CToolBar::OnLButtonUp)
                                      .On<WM_CAPTURECHANGED>(&CToolBar::OnCaptureChanged)
                                      .ReflectedControl(BN_CLICKED, &CToolBar::OnButtonClicked)
                                      .ReflectedNotify<NMTBGETINFOTIP>(TBN_GETINFOTIP, &CToolBar::OnGetInfoTip);
    return map;
}

bool CToolBar::Create(CFrameWnd& frame, UINT id, BarAlignment alignment, bool visible)
{
    if (!CreateBar(TOOLBARCLASSNAME, TBSTYLE_TOOLTIPS, frame, id, alignment, visible))
        return false;
    // The control needs the size of the structure before the first button is added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return true;
}

bool CToolBar::LoadButtons(UINT bitmapId, std::span<const UINT> commands)
{
    std::vector<TBBUTTON> buttons;
    int imageCount = 0;
    for (const UINT command : commands) {
        TBBUTTON& button = buttons.emplace_back();
        // The control reads this field as a width for a separator and as an image index for a
        // button. Only buttons use up images: button, separator, button gives 0, 8, 1.
        button.iBitmap = command == ID_SEPARATOR ? kSeparatorWidth : imageCount++;
        button.idCommand = static_cast<int>(command);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = command == ID_SEPARATOR ? BTNS_SEP : BTNS_BUTTON;
        button.iString = -1;
    }
    // The images come first; if they fail to load, no buttons are added.
    return LoadImages(bitmapId, imageCount) && SendMessage(TB_ADDBUTTONS, buttons.size(), buttons.data());
}

bool CToolBar::LoadImages(UINT bitmapId, int count)
{
    const CBitmap bitmap = CBitmap::Load(bitmapId);
    if (!bitmap || count == 0)
        return false;
    const CSize size = bitmap.GetSize();
    // The bitmap is one row of equally wide images, so a strip 160 wide for 10 buttons gives
    // images 16 wide.
    UniqueImageList images(ImageList_Create(size.cx / count, size.cy, ILC_COLOR24 | ILC_MASK, count, 0));
    if (!images || ImageList_AddMasked(images.Get(), bitmap, CLR_DEFAULT) < 0)
        return false;
    SendMessage(TB_SETIMAGELIST, 0, images.Get());
    // The control does not own its image list. It is given the new one before this assignment
    // destroys the old one, so it never holds a dead handle.
    m_images = std::move(images);
    return true;
}

void CToolBar::ReserveSlot(int index, UINT controlId, int width)
{
    // The slot is a separator as wide as the control that is to lie over it. It takes the place of
    // the button at index, so the buttons after it keep their indexes.
    TBBUTTON slot{};
    slot.iBitmap = width;
    slot.idCommand = static_cast<int>(controlId);
    slot.fsStyle = BTNS_SEP;
    slot.iString = -1;
    SendMessage(TB_DELETEBUTTON, index);
    SendMessage(TB_INSERTBUTTON, index, &slot);
}

CSize CToolBar::GetButtonSize() const
{
    const LRESULT size = SendMessage(TB_GETBUTTONSIZE);
    return CSize(LOWORD(size), HIWORD(size));
}

int CToolBar::CalcFixedHeight() const
{
    return m_height > 0 ? m_height : GetButtonSize().cy + kHeightAroundButtons;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd& frame)
{
    TBBUTTON button{};
    // TB_GETBUTTON fails for the index after the last button, which ends the loop.
    for (int index = 0; SendMessage(TB_GETBUTTON, index, &button); ++index) {
        if (button.fsStyle & BTNS_SEP)
            continue;
        const CCmdUI state = frame.GetCommandState(button.idCommand);
        // Only the enabled and checked bits are replaced; others, such as pressed or hidden, stay.
        // An unset check state counts as unchecked. The message is sent only on a difference, as
        // this runs at each idle update.
        const int flags = (button.fsState & ~(TBSTATE_ENABLED | TBSTATE_CHECKED)) |
                          (*state.Enabled() ? TBSTATE_ENABLED : 0) |
                          (state.Checked().value_or(false) ? TBSTATE_CHECKED : 0);
        if (flags != button.fsState)
            SendMessage(TB_SETSTATE, button.idCommand, flags);
    }
}

void CToolBar::OnButtonClicked(UINT id)
{
    // As a menu item would be, so that a button that idle time has not greyed yet does nothing.
    if (CFrameWnd* frame = GetParentFrame())
        frame->ExecuteCommand(id);
}

void CToolBar::OnGetInfoTip(NMTBGETINFOTIP& request)
{
    if (const CFrameWnd* frame = GetParentFrame()) {
        const CommandTexts texts = frame->GetCommandTexts(request.iItem);
        // The prompt stands in for a missing tip. lstrcpyn cuts the text to the control's buffer
        // and still ends it with a null.
        lstrcpyn(request.pszText, texts.tip.IsEmpty() ? texts.prompt : texts.tip, request.cchTextMax);
    }
}

void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    // The hit test gives the index of a button, or a negative number for a separator or bare
    // space, so buttons keep their normal clicks and a drag can start only between or beside them.
    if (!m_dockable || SendMessage(TB_HITTEST, 0, &point) >= 0) {
        Default();
        return;
    }
    SetCapture();
    SetCursor(LoadCursor(nullptr, IDC_SIZENS));
    m_dragging = true;
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    if (!m_dragging) {
        Default();
        return;
    }
    // The bar docks while the mouse is still moving. With the parent from 100 to 700 on the
    // screen, the middle is 400: a pointer at 399 docks it at the top, one at 400 at the bottom.
    const int middle = GetParent().GetWindowRect().CenterPoint().y;
    Dock(ClientToScreen(point).y < middle ? CBRS_TOP : CBRS_BOTTOM);
}

void CToolBar::OnLButtonUp()
{
    if (m_dragging)
        ReleaseCapture();
    else
        Default();
}

void CToolBar::OnCaptureChanged()
{
    m_dragging = false;
    Default();
}
