#include "framework/Printer.h"

#include "../res/PrintingIds.h"
#include "framework/AnsiText.h"
#include "framework/Exception.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <commdlg.h>
#include <cstdlib>
#include <dlgs.h>
#include <optional>
#include <string>

namespace {

constexpr int kHundredthsOfMillimetrePerInch = 2540;
constexpr int kThousandthsPerInch = 1000;
constexpr int kHundredthsPerMillimetre = 100;

Bytes ContentsOf(const UniqueGlobal& block)
{
    const auto* data = static_cast<const std::uint8_t*>(block ? GlobalLock(block.Get()) : nullptr);
    if (!data)
        return {};
    Bytes contents(data, data + GlobalSize(block.Get()));
    GlobalUnlock(block.Get());
    return contents;
}

UniqueGlobal BlockOf(const Bytes& contents)
{
    UniqueGlobal block(contents.empty() ? nullptr : GlobalAlloc(GMEM_MOVEABLE, contents.size()));
    if (block) {
        std::ranges::copy(contents, static_cast<std::uint8_t*>(GlobalLock(block.Get())));
        GlobalUnlock(block.Get());
    }
    return block;
}

CRect Scaled(const CRect& rect, int numerator, int denominator)
{
    const auto scale = [&](int length) { return MulDiv(length, numerator, denominator); };
    return {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)};
}

/// Reads a margin as the page setup shows it, in its units: "31.75" is 3175 hundredths of a millimetre.
std::optional<int> ReadMargin(HWND field, int unitsPerInch)
{
    char text[32] = "";
    GetWindowText(field, text, sizeof text);
    std::string number = text;
    const std::string decimal = GetLocaleText(LOCALE_SDECIMAL).Str();
    if (const size_t point = number.find(decimal); !decimal.empty() && point != std::string::npos)
        number.replace(point, decimal.size(), 1, '.');
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || value < 0)
        return std::nullopt;
    const int unitsPerShown =
        unitsPerInch == kHundredthsOfMillimetrePerInch ? kHundredthsPerMillimetre : kThousandthsPerInch;
    return static_cast<int>(value * unitsPerShown + 0.5);
}

/// Keeps the page setup open while its margins, as typed, leave nothing of the paper that it shows.
UINT_PTR CALLBACK PageSetupHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        return false;
    }
    if (message != WM_COMMAND || LOWORD(wParam) != IDOK || HIWORD(wParam) != BN_CLICKED)
        return false;
    const auto& request = *reinterpret_cast<const PAGESETUPDLG*>(GetWindowLongPtr(dialog, DWLP_USER));
    const int unitsPerInch =
        request.Flags & PSD_INHUNDREDTHSOFMILLIMETERS ? kHundredthsOfMillimetrePerInch : kThousandthsPerInch;
    const auto margin = [&](int field) { return ReadMargin(GetDlgItem(dialog, field), unitsPerInch); };
    const auto left = margin(edt4), top = margin(edt5), right = margin(edt6), bottom = margin(edt7);
    const CSize paper(request.ptPaperSize.x, request.ptPaperSize.y);
    if (!left || !top || !right || !bottom || paper.cx <= 0 || paper.cy <= 0)
        return false;
    if (*left + *right < paper.cx && *top + *bottom < paper.cy)
        return false;
    AfxMessageBox(IDS_PRINT_MARGINS_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

} // namespace

CPrinter& AfxGetPrinter()
{
    static CPrinter printer;
    return printer;
}

void CPrinter::Select(const PrinterDevice& device)
{
    m_devNames = ContentsOf(device.devNames);
    m_devMode = ContentsOf(device.devMode);
}

PrinterDevice CPrinter::GetDevice() const
{
    if (!m_devNames.empty())
        return {BlockOf(m_devNames), BlockOf(m_devMode)};
    PRINTDLG request{.lStructSize = sizeof request, .Flags = PD_RETURNDEFAULT | PD_NOWARNING};
    PrintDlg(&request);
    return {UniqueGlobal(request.hDevNames), UniqueGlobal(request.hDevMode)};
}

UniqueDC CPrinter::CreateDC() const
{
    const PrinterDevice device = GetDevice();
    const Bytes names = ContentsOf(device.devNames);
    const Bytes mode = ContentsOf(device.devMode);
    if (names.empty())
        return {};
    const auto* texts = reinterpret_cast<const char*>(names.data());
    const auto& offsets = *reinterpret_cast<const DEVNAMES*>(names.data());
    return UniqueDC(::CreateDC(texts + offsets.wDriverOffset, texts + offsets.wDeviceOffset, nullptr,
                               mode.empty() ? nullptr : reinterpret_cast<const DEVMODE*>(mode.data())));
}

PaperGeometry::PaperGeometry(const CDC& printer)
{
    const auto inTwips = [&](int x, int y) {
        return CSize(MulDiv(x, kTwipsPerInch, printer.GetDeviceCaps(LOGPIXELSX)),
                     MulDiv(y, kTwipsPerInch, printer.GetDeviceCaps(LOGPIXELSY)));
    };
    const CSize physical(printer.GetDeviceCaps(PHYSICALWIDTH), printer.GetDeviceCaps(PHYSICALHEIGHT));
    const CSize offset(printer.GetDeviceCaps(PHYSICALOFFSETX), printer.GetDeviceCaps(PHYSICALOFFSETY));
    sheet = inTwips(physical.cx, physical.cy);
    printable = CRect(CPoint() + inTwips(offset.cx, offset.cy),
                      inTwips(physical.cx - 2 * offset.cx, physical.cy - 2 * offset.cy));
}

std::optional<PageSetupChoice> PromptPageSetup(HWND owner, const CRect& margins, bool metric)
{
    const int unitsPerInch = metric ? kHundredthsOfMillimetrePerInch : kThousandthsPerInch;
    const DWORD unit = metric ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;

    PrinterDevice device = AfxGetPrinter().GetDevice();
    if (!device.devNames)
        throw CException(LoadText(IDS_PRINT_NO_PRINTER));
    PAGESETUPDLG request{.lStructSize = sizeof request,
                         .hwndOwner = AfxGetDialogOwner(owner),
                         .hDevMode = device.devMode.Release(),
                         .hDevNames = device.devNames.Release(),
                         .Flags = PSD_MARGINS | unit | PSD_ENABLEPAGESETUPHOOK,
                         .rtMargin = Scaled(margins, unitsPerInch, kTwipsPerInch),
                         .lpfnPageSetupHook = PageSetupHook};
    const bool confirmed = PageSetupDlg(&request);
    device = {UniqueGlobal(request.hDevNames), UniqueGlobal(request.hDevMode)};
    if (!confirmed)
        return std::nullopt;
    return PageSetupChoice{Scaled(request.rtMargin, kTwipsPerInch, unitsPerInch), std::move(device)};
}
