#include "framework/Printout.h"

#include "../res/PrintingIds.h"
#include "framework/Dialog.h"
#include "framework/Exception.h"
#include "framework/ScopedValue.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <commdlg.h>

namespace {

void MapToTwips(const CDC& printer)
{
    SetMapMode(printer, MM_ANISOTROPIC);
    SetWindowExtEx(printer, kTwipsPerInch, kTwipsPerInch, nullptr);
    SetViewportExtEx(printer, printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY), nullptr);
}

/// What the print dialog was closed with.
struct PrintOrder {
    UniqueDC printer;
    int firstPage;
    int lastPage;
    bool toFile;
};

std::optional<PrintOrder> PromptPrintOrder(HWND owner, int pageCount)
{
    PrinterDevice device = AfxGetPrinter().GetDevice();
    const auto lastPage = static_cast<WORD>(std::min(pageCount, USHRT_MAX));
    PRINTDLG request{.lStructSize = sizeof request,
                     .hwndOwner = owner,
                     .hDevMode = device.devMode.Release(),
                     .hDevNames = device.devNames.Release(),
                     .Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE,
                     .nFromPage = 1,
                     .nToPage = lastPage,
                     .nMinPage = 1,
                     .nMaxPage = lastPage,
                     .nCopies = 1};
    const bool confirmed = PrintDlg(&request);
    device = {UniqueGlobal(request.hDevNames), UniqueGlobal(request.hDevMode)};
    if (!confirmed)
        return std::nullopt;

    AfxGetPrinter().Select(device);
    const bool somePages = request.Flags & PD_PAGENUMS;
    return PrintOrder{UniqueDC(request.hDC), somePages ? request.nFromPage : 1, somePages ? request.nToPage : INT_MAX,
                      (request.Flags & PD_PRINTTOFILE) != 0};
}

/// A job in the spooler, and the dialog that stands in for its owner meanwhile. A job that is not finished is aborted.
class CPrintJob : private CDialog {
public:
    CPrintJob(HWND owner, HDC printer) : CDialog(IDD_PRINT_PROGRESS), m_owner(owner), m_printer(printer) {}

    ~CPrintJob() override
    {
        if (m_open)
            AbortDoc(m_printer);
        // First, or the activation would pass to another program.
        m_owner.EnableWindow();
        DestroyWindow();
    }

    bool Start(const CString& title, bool toFile)
    {
        SetAbortProc(m_printer, [](HDC, int) CALLBACK -> BOOL { return !Current()->IsCancelled(); });
        const DOCINFO info{.cbSize = sizeof info, .lpszDocName = title, .lpszOutput = toFile ? "FILE:" : nullptr};
        SetLastError(ERROR_SUCCESS);
        m_open = StartDoc(m_printer, &info) > 0;
        if (!m_open) {
            // The user was asked for a file's name, and gave none.
            m_cancelled = GetLastError() == ERROR_CANCELLED;
        } else if (Create(m_owner)) {
            m_owner.EnableWindow(false);
            SetDlgItemText(IDC_PRINT_TITLE, title);
        }
        return m_open;
    }

    void ShowPage(int page, int last) const
    {
        SetDlgItemText(IDC_PRINT_PAGE, FormatText(IDS_PRINT_PAGE_OF, page, last));
    }

    /// Handles the waiting messages first.
    bool IsCancelled()
    {
        for (MSG message; !m_cancelled && IsWindow() && PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);)
            m_cancelled |= !AfxGetApp()->PumpMessage();
        return m_cancelled;
    }

    bool Finish()
    {
        m_open = false;
        return EndDoc(m_printer) > 0;
    }

private:
    /// The abort procedure is handed nothing of ours.
    static CPrintJob*& Current()
    {
        static CPrintJob* job = nullptr;
        return job;
    }

    void OnCancel() override { m_cancelled = true; }

    const ScopedValue<CPrintJob*> m_current{Current(), this};
    WindowRef m_owner;
    HDC m_printer;
    bool m_open = false;
    bool m_cancelled = false;
};

} // namespace

CPrintout::Layout CPrintout::LayOutFor(HDC printer)
{
    if (!printer)
        throw CException(LoadText(IDS_PRINT_NO_PRINTER));
    const CWaitCursor wait;
    CDC dc(printer);
    const ScopedSavedDC saved = dc.Save();
    MapToTwips(dc);
    return {PaperGeometry(dc), OnPreparePrinting(dc)};
}

bool CPrintout::PrintPage(HDC printer, int page) const
{
    if (StartPage(printer) <= 0)
        return false;
    CDC dc(printer);
    MapToTwips(dc);
    OnPrint(dc, page);
    return EndPage(printer) > 0;
}

void CPrintout::Print(HWND owner, const CString& title)
{
    owner = AfxGetDialogOwner(owner);
    const int offered = LayOutFor(AfxGetPrinter().CreateDC().Get()).pageCount;
    const std::optional<PrintOrder> order = PromptPrintOrder(owner, offered);
    if (!order)
        return;

    // Once more, since the printer or its paper may be another by now.
    const HDC printer = order->printer.Get();
    const int last = std::min(order->lastPage, LayOutFor(printer).pageCount);
    CPrintJob job(owner, printer);
    bool going = order->firstPage <= last && job.Start(title, order->toFile);
    for (int page = order->firstPage; going && page <= last; ++page) {
        job.ShowPage(page, last);
        going = !job.IsCancelled() && PrintPage(printer, page);
    }
    if (!(going && job.Finish()) && !job.IsCancelled())
        throw CException(FormatText(IDS_PRINT_FAILED, title));
}
