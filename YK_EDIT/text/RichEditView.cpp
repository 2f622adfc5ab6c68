/*
 * Adds the editor's font, header and footer dialog, printing and preview to the shared rich edit
 * view. The font lives in the settings and is applied to the control as its default format, while
 * the header and footer belong to the document. Printing and preview both start from MakePrintout,
 * which joins the two with the control's text.
 */
#include "text/RichEditView.h"

#include "EditorDoc.h"
#include "framework/PreviewView.h"
#include "obj/Registry.h"
#include "print/HeaderFooterDlg.h"
#include "print/TextPrintout.h"
#include "resources/MenuIds.h"
#include "text/CharFormat.h"

const MessageMap& CRichEditView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CRichEditView>(CRichEditViewOf::GetMessageMap())
                                      .On<WM_SETFOCUS>(&CRichEditView::OnSetFocus)
                                      .Command(ID_EDITOR_FONT, &CRichEditView::OnFont)
                                      .Command(ID_EDITOR_HEADER_FOOTER, &CRichEditView::OnHeaderFooter)
                                      .Command(ID_FILE_PRINT, &CRichEditView::OnFilePrint)
                                      .Command(ID_FILE_PRINT_PREVIEW, &CRichEditView::OnFilePrintPreview);
    return map;
}

bool CRichEditView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style &= ~WS_BORDER;
    return CRichEditViewOf::PreCreateWindow(creation);
}

CEditorDoc& CRichEditView::Document() const
{
    // The cast is unchecked, so this view must only ever be attached to a CEditorDoc.
    return static_cast<CEditorDoc&>(*GetDocument());
}

void CRichEditView::SetUpControl()
{
    // The shared set-up goes first, so that the font from the settings is applied last.
    CRichEditViewOf::SetUpControl();
    Edit().SetDefaultFormat(AfxGetRegistry()->fonts.editor);
}

void CRichEditView::OnSetFocus()
{
    Default();
    if (CYKView* neighbour = GetNextView())
        neighbour->RedrawItem(neighbour->GetCurSel());
}

void CRichEditView::OnFont()
{
    const CHARFORMAT present = Edit().GetDefaultFormat();
    // The dialog gets its height in pixels of the screen, hence the screen's resolution here.
    const LOGFONT font = FontOfFormat(present, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY));
    if (const auto choice = PromptFont(*this, font, CF_SCREENFONTS | CF_EFFECTS, present.crTextColor)) {
        CHARFORMAT& setting = AfxGetRegistry()->fonts.editor;
        // This view's control is updated at once; another view takes the setting up when its
        // SetUpControl runs. Cancelling the dialog leaves both the setting and the control alone.
        setting = FormatOfChoice(*choice, present);
        Edit().SetDefaultFormat(setting);
    }
}

void CRichEditView::OnHeaderFooter()
{
    // The dialog holds a reference to the document's own formats, so the next printout picks up
    // what it stores there.
    CHeaderFooterDlg(Document().GetHeaderAndFooter()).DoModal();
}

std::unique_ptr<CPrintout> CRichEditView::MakePrintout() const
{
    // The printout keeps its own copy of the text, path and formats, so later edits do not show in
    // it.
    return std::make_unique<CTextPrintout>(Edit().StreamOutToBuffer(), Edit().GetDefaultFormat(),
                                           Document().GetPathName(), Document().GetHeaderAndFooter());
}

void CRichEditView::OnFilePrint()
{
    // The temporary printout lives until Print returns.
    MakePrintout()->Print(*this, Document().GetTitle());
}

void CRichEditView::OnFilePrintPreview()
{
    // It would go on changing a text that is out of sight.
    CloseFindDialog();
    CPreviewView::DoPrintPreview(*this, MakePrintout(), IDR_PREVIEW_KEYS);
}
