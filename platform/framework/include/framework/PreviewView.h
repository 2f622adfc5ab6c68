#pragma once

#include "framework/DialogBar.h"
#include "framework/Printout.h"
#include "framework/ScrollView.h"

#include <memory>

/// Print preview: a picture of one page at a time, under a bar of buttons, in the place of a frame's view. The
/// commands of that view and of its document rest meanwhile, except ID_FILE_PRINT, which ends the preview first.
class FRAMEWORK_API CPreviewView : public CScrollView {
public:
    /// Previews the pages on the program's printer, with another accelerator table until the user closes the preview
    /// or the frame. Throws if that cannot be done.
    static void DoPrintPreview(CView& view, std::unique_ptr<CPrintout> printout, UINT acceleratorsId);

    bool OnCmdMsg(CommandMessage& message) override { return CWnd::OnCmdMsg(message); }

protected:
    const MessageMap& GetMessageMap() const override;
    void OnDraw(CDC& dc) override;

private:
    void TakePlaceOf(CView& view, UINT acceleratorsId);
    void EndPreview();
    void OnPrint();
    void OnKeyDown(UINT key);
    void OnClick();

    void ShowPage(int page);
    void SetZoom(int zoom);
    void FitSheet();
    void DrawPage(CDC& dc) const;

    std::unique_ptr<CPrintout> m_printout;
    std::optional<CPrintout::Layout> m_layout;
    CDialogBar m_bar;
    WindowRef m_hiddenView;
    int m_page = 1;
    /// A multiple of the size at which the whole sheet shows.
    int m_zoom = 1;
    /// In the picture's coordinates.
    CRect m_sheet;
};
