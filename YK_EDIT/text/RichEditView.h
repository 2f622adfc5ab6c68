#pragma once

#include "common/RichEditView.h"
#include "frame/YKView.h"

#include <memory>

class CEditorDoc;
class CPrintout;

/// The editor's text view: the shared one as the view of a pane, with the editor's font and with printing.
class CRichEditView : public CRichEditViewOf<CYKView> {
protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void SetUpControl() override;

private:
    CEditorDoc& Document() const;
    std::unique_ptr<CPrintout> MakePrintout() const;

    void OnSetFocus();
    void OnFont();
    void OnHeaderFooter();
    void OnFilePrint();
    void OnFilePrintPreview();
};
