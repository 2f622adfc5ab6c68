#pragma once

#include "frame/YKView.h"

#include <optional>

/// The quick view: it follows the cursor of the pane beside it. Its window is the outside viewer's, which shows a
/// file; for a directory the viewer's children are hidden, and the view draws a summary in their place.
class CViewerView : public CYKView {
protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC& dc) override;

private:
    struct Summary {
        CString name;
        ObjectCounts counts;
    };

    CUnknownObject* GetNeighbourObject() const;
    void ShowObject(CUnknownObject& object);
    void ShowFile(const CString& path);
    void ShowSummary(CUnknownObject& directory);
    void ShowDisplayWindow(bool show);

    int OnCreate();
    void OnTimer(UINT_PTR timer);
    void OnSize();
    bool OnEraseBackground(HDC dc);
    void OnSetFocus();

    /// Set while it stands in for the viewer's display.
    std::optional<Summary> m_summary;
    // Paths, since a pane's objects go when it rereads and others take their addresses.
    CString m_lastSeen;
    CString m_lastShown;
};
