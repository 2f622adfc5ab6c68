/*
 * Keeps the margins and the printable paper size in the settings up to date. Cancelling the dialog
 * changes nothing, and the paper is measured only after the chosen device has been handed to the
 * host.
 */
#include "print/PageSetup.h"

#include "framework/Printer.h"
#include "obj/HostApp.h"

void RunPageSetup()
{
    CRegistry& settings = *AfxGetRegistry();
    std::optional<PageSetupChoice> choice = PromptPageSetup(nullptr, settings.page.margins, settings.metricPageUnits);
    if (!choice)
        return;
    settings.page.margins = choice->margins;
    GetHostApp().SetPrinterDevice(choice->device.devNames.Release(), choice->device.devMode.Release());
    UpdatePaperSize();
}

void UpdatePaperSize()
{
    if (const UniqueDC printer = AfxGetPrinter().CreateDC())
        AfxGetRegistry()->page.paper = PaperGeometry(CDC(printer.Get())).printable.Size();
}
