#include "framework/CtrlView.h"

#include "framework/MessageMap.h"

const MessageMap& CCtrlView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CCtrlView>(CView::GetMessageMap()).On<WM_PAINT>(&CCtrlView::Default);
    return map;
}

bool CCtrlView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.lpszClass = m_className;
    creation.style |= m_style;
    return CView::PreCreateWindow(creation);
}

CEditView::CEditView()
    : CCtrlView(WC_EDIT, WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL)
{
}
