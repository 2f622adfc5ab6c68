#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"

#include <vector>

// For the panes that show facts instead of a list, in the panels' colours.

/// A piece of a line. A value has the colour of marked text.
struct PaneText {
    static PaneText Label(CString text) { return {std::move(text), false}; }
    static PaneText Value(CString text) { return {std::move(text), true}; }

    CString text;
    bool isValue;
};

using PaneLine = std::vector<PaneText>;

/// Writes lines in a font, and never outside an area. The device context is as it was when the writer has gone.
class YK_FRAME_API CPaneWriter {
public:
    CPaneWriter(const CDC& dc, HFONT font, const CRect& area);

    int GetTextHeight() const { return m_metrics.tmHeight; }
    int GetLineSpacing() const { return m_metrics.tmHeight + m_metrics.tmExternalLeading; }
    /// The width of the line as Write sets it.
    int Measure(const PaneLine& line, int labelWidth = 0) const;
    /// The line itself when Write sets it no wider than `width`, else as much of it as fits with "..." after it.
    PaneLine Fit(const PaneLine& line, int width, int labelWidth = 0) const;
    /// Sets the pieces side by side; values start no nearer than `labelWidth` to the line's start.
    void Write(CPoint topLeft, const PaneLine& line, int labelWidth = 0) const;

private:
    /// Where a piece begins, measured from the line's start, when what comes before it ends at `x`.
    static int StartOf(const PaneText& piece, const PaneLine& line, int x, int labelWidth);

    const CDC& m_dc;
    ScopedSavedDC m_saved;
    CRect m_area;
    TEXTMETRIC m_metrics;
};

/// The text itself when it is no wider than `width` in the device context's font, else as much of it as fits with
/// "..." after it, so that what is left is not taken for the whole.
YK_FRAME_API CString CutToFit(const CDC& dc, const CString& text, int width);

/// Fills a pane's client area and draws two double lines round it.
YK_FRAME_API void PaintFramedBackground(const CDC& dc, const CRect& client);
