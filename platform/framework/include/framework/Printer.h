#pragma once

#include "framework/Bytes.h"
#include "framework/Gdi.h"

#include <optional>

constexpr int kTwipsPerInch = 1440;

/// A printer with its settings, as the system's dialogs take and give them.
struct PrinterDevice {
    UniqueGlobal devNames;
    UniqueGlobal devMode;
};

/// The printer that the program uses: the system's default until another is selected.
class FRAMEWORK_API CPrinter {
public:
    void Select(const PrinterDevice& device);
    /// A copy; its handles are null when there is no printer.
    PrinterDevice GetDevice() const;
    /// Null when there is no printer.
    UniqueDC CreateDC() const;

private:
    Bytes m_devNames;
    Bytes m_devMode;
};

FRAMEWORK_API CPrinter& AfxGetPrinter();

/// A printer's sheet, in twips.
struct FRAMEWORK_API PaperGeometry {
    explicit PaperGeometry(const CDC& printer);

    CSize sheet;
    /// The part of the sheet that the printer can reach.
    CRect printable;
};

/// What the page setup dialog was closed with.
struct PageSetupChoice {
    CRect margins;
    PrinterDevice device;
};

/// Shows the system's page setup on the program's printer, in millimetres or inches. Margins are in twips.
FRAMEWORK_API std::optional<PageSetupChoice> PromptPageSetup(HWND owner, const CRect& margins, bool metric);
