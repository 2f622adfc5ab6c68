/*
 * Installs a PostScript printer whose port is a file in the test folder, makes it the default, and
 * turns the finished job back into lines of text for the tests to compare. The constructor writes
 * the printer description and registers the driver before the printer that names it. ReadPages
 * then has Ghostscript write one text file per page and tidies up the blanks.
 */
#include "PostScriptPrinter.h"

#include "framework/Printer.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <sstream>
#include <winspool.h>

namespace {

/// In UTF-8. It shares its glyph with the blank, and Ghostscript takes that for this one.
constexpr char kNoBreakSpace[] = "\xC2\xA0";

// The page is 612 by 792 points, with 18 points on each side that cannot be printed on. That
// leaves 576 by 756, on which the sizes in the printing tests depend.
constexpr char kDescription[] = R"(*PPD-Adobe: "4.3"
*NickName: "Test PostScript"
*LanguageLevel: "2"
*DefaultResolution: 300dpi
*DefaultPageSize: Letter
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*ImageableArea Letter/Letter: "18 18 594 774"
*PaperDimension Letter/Letter: "612 792"
*DefaultFont: Courier
)";

} // namespace

PostScriptPrinter::PostScriptPrinter()
{
    // The structures take pointers to writable characters, so each text needs a string of its own
    // that lives until both calls are done.
    std::string name = "Test PostScript";
    std::string library = "wineps.drv";
    std::string description = WriteTestFile("test.ppd", kDescription);
    // ReadPages looks for the job under this same name.
    std::string port = TestPath("job.ps");
    std::string processor = "WinPrint";
    std::string dataType = "RAW";
    DRIVER_INFO_3 driver{.cVersion = 3,
                         .pName = name.data(),
                         .pDriverPath = library.data(),
                         .pDataFile = description.data(),
                         .pConfigFile = library.data(),
                         .pDefaultDataType = dataType.data()};
    AddPrinterDriverEx(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
    PRINTER_INFO_2 printer{.pPrinterName = name.data(),
                           .pPortName = port.data(),
                           .pDriverName = name.data(),
                           .pPrintProcessor = processor.data(),
                           .pDatatype = dataType.data()};
    m_printer = AddPrinter(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!m_printer || !SetDefaultPrinter(name.c_str()))
        throw std::runtime_error("cannot add the printer: error " + std::to_string(GetLastError()));
}

// The program's own choice of printer is reset first, while the printer still exists.
// DeletePrinter needs the open handle, so closing it comes last.
PostScriptPrinter::~PostScriptPrinter()
{
    AfxGetPrinter().Select({});
    DeletePrinter(m_printer);
    ClosePrinter(m_printer);
}

std::vector<std::vector<std::string>> PostScriptPrinter::ReadPages() const
{
    // Old page files go first, or a shorter job would seem to have the last pages of the one
    // before. Removing job.ps means that a job can be read once, and that the file's presence
    // later shows a new job.
    Linux("rm -f page*.txt; gs -q -dBATCH -dNOPAUSE -sDEVICE=txtwrite -o page%d.txt job.ps; rm job.ps");
    std::vector<std::vector<std::string>> pages;
    for (;;) {
        const CString name = FormatText("page%d.txt", pages.size() + 1);
        if (!TestPathExists(name.View()))
            return pages;
        std::vector<std::string>& lines = pages.emplace_back();
        std::istringstream text(ReadTestFile(name.View()));
        for (std::string raw; std::getline(text, raw);) {
            CString line = raw;
            line.Replace(kNoBreakSpace, " ");
            // One pass only halves a run of blanks: five become three, then two, then one.
            while (line.Replace("  ", " ") > 0) {
            }
            if (!line.Trim().IsEmpty())
                lines.push_back(line.Str());
        }
    }
}
