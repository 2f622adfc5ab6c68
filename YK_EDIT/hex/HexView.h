#pragma once

#include "frame/YKScrollView.h"
#include "framework/Gdi.h"
#include "hex/HexEditor.h"

/// The editor's view of a binary file: a hex dump that is changed digit by digit.
class CHexView : public CYKScrollView {
public:
    CHexView();

    /// The most bytes whose lines can all be scrolled to.
    static std::uint64_t GetLengthLimit();

    /// Loads or saves the data; the archive must be one on a file.
    void Serialize(CArchive& archive) override;
    /// For the document to call after every attempt to save.
    void OnSaveEnded(bool saved, const CString& path);
    void ResetData();

protected:
    const MessageMap& GetMessageMap() const override;
    void OnUpdate(CView* sender, LPARAM hint) override;
    void OnScroll(int bar, UINT code, int thumb) override;
    /// The origin stays: a long dump lies beyond the coordinates that can be drawn at.
    void OnPrepareDC(CDC&) override {}
    void OnDraw(CDC& dc) override;

private:
    void OnSize();
    void OnSetFocus();
    void OnKillFocus();
    void OnKeyDown(UINT key);
    void OnChar(UINT character);
    void OnClick(UINT keys, CPoint point);
    void OnToggleBytesPerLine();

    bool MoveCursor(UINT key);
    int VisibleLines() const;
    void UpdateSizes();
    CPoint CursorInPicture() const;
    void KeepCursorInView();
    void PlaceCaret() const;

    CHexEditor m_editor;
    CFont m_font;
    CSize m_character;
};
