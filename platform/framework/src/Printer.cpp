#include "framework/Printer.h"

#include "../res/PrintingIds.h"
#include "framework/Exception.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <commdlg.h>

namespace {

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
    constexpr int kHundredthsOfMillimetrePerInch = 2540;
    constexpr int kThousandthsPerInch = 1000;
    const int unitsPerInch = metric ? kHundredthsOfMillimetrePerInch : kThousandthsPerInch;
    const DWORD unit = metric ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;

    PrinterDevice device = AfxGetPrinter().GetDevice();
    if (!device.devNames)
        throw CException(LoadText(IDS_PRINT_NO_PRINTER));
    PAGESETUPDLG request{.lStructSize = sizeof request,
                         .hwndOwner = AfxGetDialogOwner(owner),
                         .hDevMode = device.devMode.Release(),
                         .hDevNames = device.devNames.Release(),
                         .Flags = PSD_MARGINS | unit,
                         .rtMargin = Scaled(margins, unitsPerInch, kTwipsPerInch)};
    const bool confirmed = PageSetupDlg(&request);
    device = {UniqueGlobal(request.hDevNames), UniqueGlobal(request.hDevMode)};
    if (!confirmed)
        return std::nullopt;
    return PageSetupChoice{Scaled(request.rtMargin, kTwipsPerInch, unitsPerInch), std::move(device)};
}
