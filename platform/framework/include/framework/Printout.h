#pragma once

#include "framework/Printer.h"

/// Pages to be printed or previewed. They are laid out and drawn in twips, with y growing downwards from the corner of
/// the sheet's printable part.
class FRAMEWORK_API CPrintout {
public:
    virtual ~CPrintout() = default;

    /// Asks for the printer and the pages, and prints them while a dialog offers to cancel. Throws if that fails.
    void Print(HWND owner, const CString& title);

protected:
    /// Lays the pages out for a printer and answers how many there are, at least one. Throws if there is no way to.
    virtual int OnPreparePrinting(CDC& printer) = 0;
    /// Draws a page, counted from 1, on that printer or on a picture of its sheet.
    virtual void OnPrint(CDC& dc, int page) const = 0;

private:
    friend class CPreviewView;

    struct Layout {
        PaperGeometry paper;
        int pageCount;
    };

    /// Throws for a null printer.
    Layout LayOutFor(HDC printer);
    bool PrintPage(HDC printer, int page) const;
};
