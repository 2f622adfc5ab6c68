/*
 * Finds dialog labels whose mnemonic underline is drawn away from its letter, by drawing the
 * labels and comparing pixels. MisplacedUnderlines makes a dialog from each numbered template,
 * gathers its controls through the enumeration callbacks, and hands the font and text of static
 * and button controls to UnderlinesItsLetter. That function draws four variants on a Canvas and
 * subtracts them from one another to isolate the letter and the underline. The callbacks keep no
 * state: they fill vectors whose addresses travel in their last parameter.
 */
#include "support/Mnemonics.h"

#include "support/Window.h"

#include "framework/Gdi.h"
#include "framework/Handle.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

constexpr CSize kCanvasSize(600, 40);
constexpr int kBytesPerPixel = 4;

/// A white bitmap on which a label's text is drawn in black, one pixel at a time to look at.
class Canvas {
public:
    explicit Canvas(HFONT font) : m_dc(CreateCompatibleDC(nullptr))
    {
        // The negative height puts the top row first, and 32-bit pixels leave no padding between
        // rows, so pixel (x, y) has the index y * 600 + x: index 1205 is column 5 of row 2.
        const BITMAPINFO format{
            {sizeof(BITMAPINFOHEADER), kCanvasSize.cx, -kCanvasSize.cy, 1, kBytesPerPixel * CHAR_BIT, BI_RGB}};
        void* pixels = nullptr;
        m_bitmap = CBitmap(CreateDIBSection(m_dc.Get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
        // The bitmap owns this memory, so the pointer is good only while m_bitmap lives.
        m_pixels = static_cast<const DWORD*>(pixels);
        SelectObject(m_dc.Get(), m_bitmap.Get());
        SelectObject(m_dc.Get(), font);
        SetBkMode(m_dc.Get(), TRANSPARENT);
        SetTextColor(m_dc.Get(), RGB(0, 0, 0));
    }

    /// The inked pixels of `text` drawn as a label draws it.
    std::vector<bool> Draw(const std::string& text, UINT format = 0)
    {
        RECT all = CRect(CPoint(), kCanvasSize);
        FillRect(m_dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawText(m_dc.Get(), text.c_str(), static_cast<int>(text.size()), &all, DT_SINGLELINE | format);
        // GDI may batch its calls; without the flush, the direct read below could see old pixels.
        GdiFlush();
        std::vector<bool> ink(static_cast<std::size_t>(kCanvasSize.cx * kCanvasSize.cy));
        for (std::size_t pixel = 0; pixel < ink.size(); ++pixel)
            ink[pixel] = (m_pixels[pixel] & 0xFF'FF'FF) != 0xFF'FF'FF;
        return ink;
    }

private:
    UniqueDC m_dc;
    CBitmap m_bitmap;
    const DWORD* m_pixels = nullptr;
};

/// Whether the underline of the letter after the first single "&" starts over that letter.
bool UnderlinesItsLetter(HFONT font, const std::string& label)
{
    // Strips the prefixes as a label does: "A && &B" becomes "A & B" with `letter` 4. A lone "&"
    // at the very end stays in the text.
    std::string plain;
    std::size_t letter = std::string::npos;
    for (std::size_t index = 0; index < label.size(); ++index) {
        if (label[index] == '&' && index + 1 < label.size()) {
            ++index;
            if (label[index] != '&' && letter == std::string::npos)
                letter = plain.size();
        }
        plain += label[index];
    }
    // Without a mnemonic there is nothing to check, and a space has no ink to compare with.
    if (letter == std::string::npos || plain[letter] == ' ')
        return true;

    // The letter's ink is what drawing it adds to the text before it.
    Canvas canvas(font);
    const std::vector<bool> before = canvas.Draw(plain.substr(0, letter), DT_NOPREFIX);
    const std::vector<bool> through = canvas.Draw(plain.substr(0, letter + 1), DT_NOPREFIX);
    const std::vector<bool> text = canvas.Draw(plain, DT_NOPREFIX);
    // Only this drawing interprets the "&", so what it adds to `text` is the underline alone.
    const std::vector<bool> underlined = canvas.Draw(label);
    // The columns of the pixels that one drawing has and the other lacks.
    const auto span = [](const std::vector<bool>& more, const std::vector<bool>& less) {
        // Stays (600, -1) if nothing differs, so an underline that is missing under a visible
        // letter fails the comparison below.
        std::pair<int, int> columns(kCanvasSize.cx, -1);
        for (std::size_t pixel = 0; pixel < more.size(); ++pixel) {
            if (more[pixel] && !less[pixel]) {
                columns.first = std::min(columns.first, static_cast<int>(pixel % kCanvasSize.cx));
                columns.second = std::max(columns.second, static_cast<int>(pixel % kCanvasSize.cx));
            }
        }
        return columns;
    };
    // A glyph's ink may begin and end a pixel inside the cell that the underline spans.
    const auto [inkLeft, inkRight] = span(through, before);
    const auto [lineLeft, lineRight] = span(underlined, text);
    // Ink in columns 52 to 54 accepts an underline from 51 to 55, but not one from 54 to 58. An
    // underline that ends early passes.
    return std::abs(inkLeft - lineLeft) <= 1 && lineRight - inkRight <= 1;
}

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

BOOL CALLBACK AddControl(HWND control, LPARAM controls)
{
    reinterpret_cast<std::vector<Window>*>(controls)->push_back(control);
    return TRUE;
}

BOOL CALLBACK AddTemplate(HMODULE, LPCSTR, LPSTR name, LONG_PTR templates)
{
    // Templates with a string for a name are skipped, as the list holds numbers only.
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<WORD>*>(templates)->push_back(static_cast<WORD>(reinterpret_cast<UINT_PTR>(name)));
    return TRUE;
}

} // namespace

std::vector<std::string> MisplacedUnderlines(HMODULE module)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    // Loading the library registers its rich edit class, without which a dialog that uses it
    // cannot be made. It is declared before the dialogs and so outlives them.
    const UniqueModule richEdit(LoadLibrary("riched20.dll"));

    std::vector<WORD> templates;
    EnumResourceNames(module, RT_DIALOG, AddTemplate, reinterpret_cast<LONG_PTR>(&templates));
    // Without this, a module with no dialogs would pass as one with no misplaced underlines.
    EXPECT_FALSE(templates.empty());

    // Pages are children, and need a parent.
    const UniqueWindow parent(CreateWindow(WC_STATIC, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    std::vector<std::string> misplaced;
    for (const WORD id : templates) {
        const UniqueWindow dialog(CreateDialog(module, MAKEINTRESOURCE(id), parent.Get(), IgnoreMessages));
        if (!dialog) {
            ADD_FAILURE() << "dialog " << id << " cannot be made";
            continue;
        }
        std::vector<Window> controls;
        EnumChildWindows(dialog.Get(), AddControl, reinterpret_cast<LPARAM>(&controls));
        for (const Window& control : controls) {
            const bool isStatic = control.ClassName() == WC_STATIC;
            // Such a label shows its "&" as it is and underlines nothing.
            if (isStatic && (GetWindowLong(control, GWL_STYLE) & SS_NOPREFIX))
                continue;
            if (isStatic || control.ClassName() == WC_BUTTON) {
                const HFONT font = reinterpret_cast<HFONT>(control.Send(WM_GETFONT));
                if (!UnderlinesItsLetter(font, control.Text()))
                    misplaced.push_back("dialog " + std::to_string(id) + ": " + control.Text());
            }
        }
    }
    return misplaced;
}
