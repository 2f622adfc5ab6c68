#pragma once

#include "frame/YKView.h"
#include "info/InfoEdit.h"

class CYkPanelDoc;

/// The view of the information pane, which describes the directory of the pane beside it, and of the
/// directory-information pane, which adds up that pane's selection.
class CYkInfoView : public CYKView {
public:
    void Update(bool) override;
    void Refresh(bool) override { Update(false); }
    /// What the directory-information pane shows.
    const SelectionCounts& GetSelectionCounts() const { return m_counts; }

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView*, LPARAM) override { Update(false); }
    void OnDraw(CDC& dc) override;

private:
    // InfoView.cpp
    CYkPanelDoc& GetPanelDoc() const;
    bool DescribesDirectory() const { return GetKindOfView() == ID_PANEL_INFO; }
    /// Null unless the pane beside this one is a file panel.
    CYKView* GetFilePanel() const;
    void CollectDirectory();
    void CountSelection();
    int OnCreate();
    void OnChar();
    void OnSetFocus();
    void OnLButtonUp(UINT keys, CPoint point);
    void OnEditDescription();

    // InfoViewDrawing.cpp
    bool OnEraseBackground(HDC dc);
    void DrawDirectory(CDC& dc);
    void DrawSelection(CDC& dc);
    void ShowWaitLine();
    /// The last line of the directory's description, below which its "dirinfo" text stands.
    CRect GetDescriptionLine();
    void PlaceDescription();

    CInfoEdit m_description;
    SelectionCounts m_counts;
};
