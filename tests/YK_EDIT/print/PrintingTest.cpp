/*
 * Tests printing from the format of headers and the breaking of lines up to whole jobs, page setup
 * and the preview. The tests of the format and the line breaker need no window; the others run the
 * editor's commands against a PostScriptPrinter and read the pages back. That printer exists only
 * as long as its object, so where a test creates it decides whether the commands before it find a
 * printer. The page settings and fonts are shared through the registry object, which the tests
 * change directly or through the dialogs.
 */
#include "PostScriptPrinter.h"
#include "support/EditorTest.h"
#include "support/Screenshot.h"

#include "framework/PreviewIds.h"
#include "print/HeaderFooterFormat.h"
#include "print/LineBreaker.h"
#include "resources/EditorIds.h"

#include <dlgs.h>

using testing::ElementsAre;

namespace {

class Printing : public EditorTest {
protected:
    // Opens a file of numbered lines and returns them without their line ends, as ReadPages gives
    // them back.
    static std::vector<std::string> OpenLines(int count)
    {
        std::vector<std::string> lines;
        std::string text;
        for (int line = 1; line <= count; ++line)
            text += lines.emplace_back(FormatText("Line %d of the text", line).Str()) + "\r\n";
        Open(WriteTestFile("a.txt", text));
        return lines;
    }

    // The dialog is answered while SendCommand runs, so the handler may refer to the parameters.
    // Only the header gets a rule; that of the footer keeps its setting.
    static void SetHeaderAndFooter(const std::string& header, const std::string& footer)
    {
        ExpectDialog("Header and Footer", [&](Window dialog) {
            dialog.Item(IDC_HEADER_FORMAT).SetText(header);
            dialog.Item(IDC_FOOTER_FORMAT).SetText(footer);
            dialog.Item(IDC_HEADER_RULE).Select("Medium");
            dialog.Item(IDOK).Click();
        });
        Main().SendCommand(ID_EDITOR_HEADER_FOOTER);
    }
};

} // namespace

TEST(HeaderFooterFormat, ExpandsFieldsIntoThreeParts)
{
    // The format is split before its fields are filled in, so the comma in the file name starts no
    // new part. A doubled & and the pair &, stand for the plain characters, while an unknown
    // field, a lone & at the end and a fourth part vanish.
    const std::pair<const char*, CHeaderFooterFormat::Parts> cases[] = {
        {"&F,,Page &p", {"C:\\a,b.txt", "", "Page 7"}},
        {"a,b,c,d", {"a", "b", "c"}},
        {"R&&D&, &x.&", {"R&D, .", "", ""}},
        {",&x,", {}},
    };
    for (const auto& [text, parts] : cases) {
        CHeaderFooterFormat format(text);
        format.Set("C:\\a,b.txt", 7);
        EXPECT_EQ(format.GetParts(), parts) << text;
    }
}

TEST(LineBreaker, BreaksAfterBlanksOrElseAnywhereAndLosesNothing)
{
    // An a and a blank are 1 wide, a W is 9, and tabs go to multiples of 4. In a width of 5, "aa
    // aa " still fits because its last blank may stick out; each W gets a line although it is too
    // wide; and in "a\taa" the tab reaches 4, so the two letters no longer fit.
    const CLineBreaker breaker({{L'a', 1}, {L' ', 1}, {L'W', 9}}, 4);
    EXPECT_THAT(breaker.Break(L"aa aa aaa\r\n\naaaaaaa\rWW\na\taa\n", 5),
                ElementsAre(L"aa aa ", L"aaa", L"", L"aaaaa", L"aa", L"W", L"W", L"a\t", L"aa"));
    EXPECT_THAT(breaker.GetAdvances(L"a\t\ta"), ElementsAre(1, 3, 4, 1));
}

TEST_F(Printing, EveryLineComesOnceBetweenHeaderAndFooter)
{
    const PostScriptPrinter printer;
    AfxGetRegistry()->fonts.header.lfHeight = -24;
    const std::vector<std::string> lines = OpenLines(150);
    SetHeaderAndFooter("R&&D,middle,right", ",Page &P");
    EXPECT_EQ(AfxGetRegistry()->page.headerRule, 2);
    EXPECT_EQ(AfxGetRegistry()->page.footerRule, 0);

    ExpectDialog("Print", [](Window dialog) { dialog.Item(IDOK).Click(); });
    Main().SendCommand(ID_FILE_PRINT);
    const auto pages = printer.ReadPages();
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> printed;
    for (int number = 1; const std::vector<std::string>& page : pages) {
        // The first and the last line are taken off below as header and footer, so at least one
        // line of text must lie between them.
        ASSERT_GT(page.size(), 2u);
        EXPECT_EQ(page.front(), "R&D middle right");
        EXPECT_EQ(page.back(), "Page " + std::to_string(number++));
        printed.insert(printed.end(), page.begin() + 1, page.end() - 1);
    }
    EXPECT_EQ(printed, lines);

    ExpectDialog("Print", [](Window dialog) {
        // The third radio button chooses a range of pages, and the two fields are its first and
        // last page. Page 2 must come out alone, with the same text and number as in the full job.
        dialog.Item(rad3).Click();
        dialog.Item(edt1).SetText("2");
        dialog.Item(edt2).SetText("2");
        dialog.Item(IDOK).Click();
    });
    Main().SendCommand(ID_FILE_PRINT);
    EXPECT_THAT(printer.ReadPages(), ElementsAre(pages[1]));
}

TEST_F(Printing, ACancelledJobEndsQuietly)
{
    const PostScriptPrinter printer;
    // The job has to be long enough to be still running when its progress dialog is cancelled.
    OpenLines(5000);
    ExpectDialog("Print", [](Window dialog) { dialog.Item(IDOK).Click(); });
    ExpectDialog("Printing", [](Window dialog) { dialog.Item(IDCANCEL).Click(); });
    Main().SendCommand(ID_FILE_PRINT);
    EXPECT_TRUE(Main().IsWindowEnabled());
    EXPECT_FALSE(FindOpenWindow("Printing"));
    EXPECT_FALSE(TestPathExists("job.ps"));
}

TEST_F(Printing, NoPrinterAndNoRoomAreReported)
{
    OpenLines(1);
    // No printer has been created yet, so each of these commands must end with the message.
    for (const UINT command : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDITOR_PAGE_SETUP}) {
        ExpectMessageBox("No printer");
        Main().SendCommand(command);
    }

    const PostScriptPrinter printer;
    PageSettings& page = AfxGetRegistry()->page;
    // Of a height of 15120 twips the first margins leave 120, or 6 points, which is too low for
    // the text. The second ones meet in the middle and leave no width at all.
    for (const CRect margins : {CRect(0, 7500, 0, 7500), CRect(page.paper.cx / 2, 0, page.paper.cx / 2, 0)}) {
        page.margins = margins;
        ExpectMessageBox("no room");
        Main().SendCommand(ID_FILE_PRINT_PREVIEW);
    }
    SetHeaderAndFooter("its sample has no width to scale to", "");
}

TEST_F(Printing, PageSetupKeepsTheMarginsAndThePaperFollowsThePrinter)
{
    const PostScriptPrinter printer;
    OpenLines(1);
    CRegistry& settings = *AfxGetRegistry();
    // These are twips of the area that can be printed on: 576 points times 20 are 11520, and 756
    // times 20 are 15120.
    EXPECT_EQ(settings.page.paper, CSize(11520, 15120));

    settings.metricPageUnits = true;
    ExpectDialog("Setup", [](Window dialog) {
        // 31.75 mm are 1.25 inches or 1800 twips, the left margin; the 12.7 mm entered for the top
        // become 720.
        EXPECT_THAT(dialog.Item(edt4).Text(), testing::StartsWith("31.75"));
        dialog.Item(edt5).SetText("12.7");
        dialog.Item(IDOK).Click();
    });
    Main().SendCommand(ID_EDITOR_PAGE_SETUP);
    EXPECT_EQ(settings.page.margins, CRect(1800, 720, 1800, 1440));

    // Margins that leave nothing of the page are refused before the dialog closes.
    settings.metricPageUnits = false;
    ExpectDialog("Setup", [](Window dialog) {
        dialog.Item(edt4).SetText("4");
        // 4 and 4.5 inches are 12240 twips, more than the 11520 there are. With 3 inches on the
        // right the sum is 10080, which leaves one inch.
        dialog.Item(edt6).SetText("4.5");
        ExpectMessageBox("no room on the page");
        dialog.Item(IDOK).Click();
        // The message box disables the dialog until it is answered, so the handler waits before it
        // goes on.
        EXPECT_SOON(dialog.IsEnabled());
        Screenshot("PageSetupRefusesMargins", dialog);
        dialog.Item(edt6).SetText("3");
        dialog.Item(IDOK).Click();
    });
    Main().SendCommand(ID_EDITOR_PAGE_SETUP);
    EXPECT_EQ(settings.page.margins, CRect(5760, 720, 4320, 1440));
}

TEST_F(Printing, ThePreviewTakesThePlaceOfTheTextUntilItIsClosed)
{
    const PostScriptPrinter printer;
    OpenLines(70);
    SetHeaderAndFooter("&F,,&D", ",Page &P");
    Type("x");
    const CView& text = View();
    Main().SendCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(text.IsWindowVisible());
    EXPECT_FALSE(Offers(ID_FILE_OPEN));
    EXPECT_FALSE(Offers(ID_PREVIEW_PREVIOUS));
    // The 70 lines fill two pages, so one step leads from the first page to the last.
    PressKeys("PageDown");
    EXPECT_TRUE(Offers(ID_PREVIEW_PREVIOUS));
    EXPECT_FALSE(Offers(ID_PREVIEW_NEXT));

    PressKeys("Esc");
    EXPECT_TRUE(text.HasFocus());
    EXPECT_TRUE(text.IsWindowVisible());
    EXPECT_EQ(Document().GetViews().size(), 1u);

    // The Print button ends the preview, and with it its own window.
    Main().SendCommand(ID_FILE_PRINT_PREVIEW);
    ExpectDialog("Print", [](Window dialog) { dialog.Item(IDOK).Click(); });
    ClickAt(Window(Main()).Item("Print..."), {5, 5});
    ASSERT_SOON(TestPathExists("job.ps"));
    EXPECT_EQ(printer.ReadPages().size(), 2u);
    EXPECT_TRUE(text.HasFocus());

    // Closing the pane from outside still asks about the changes.
    Main().SendCommand(ID_FILE_PRINT_PREVIEW);
    ExpectMessageBox("Save the changes", IDYES);
    // The typed x is still unsaved after the preview and the print, so the close has to ask, and
    // the Yes writes it to the file.
    EXPECT_TRUE(Main().CloseFrame(*Main().GetActivePane()));
    EXPECT_THAT(ReadTestFile("a.txt"), testing::StartsWith("xLine 1"));
}
