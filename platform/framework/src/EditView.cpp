/*
 * Makes a view out of the system's multiline edit control: creation swaps in its window class, and
 * WM_PAINT goes straight to Default.
 */
#include "framework/EditView.h"

#include "framework/MessageMap.h"

const MessageMap& CEditView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CEditView>(CView::GetMessageMap()).On<WM_PAINT>(&CEditView::Default);
    return map;
}

bool CEditView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.lpszClass = WC_EDIT;
    creation.style |= WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL;
    return CView::PreCreateWindow(creation);
}
