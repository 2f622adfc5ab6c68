/*
 * Checks which text, buttons and result the alert functions give, and what they leave untouched.
 * Most tests set `answers` in the test application before the call and read `messages` after it,
 * so no window is needed. The long path test and the drive test work on a real window instead,
 * reached through a callback or a timer while the call under test is still waiting.
 */
#include "obj/Alerts.h"

#include "framework/WindowRef.h"
#include "obj/ObjectManager.h"
#include "resources/ObjectIds.h"
#include "resources/PathIds.h"
#include "support/Dialogs.h"
#include "support/HostAppTest.h"
#include "support/Screenshot.h"

using AlertsTest = HostAppTest;

TEST_F(AlertsTest, AFileErrorNamesTheObjectAndOffersRetryWhereItHelps)
{
    const NodeRef node = GetObjectManager()->AddNewObject("C:\\windows", PathMode::Existing, NodeKind::Directory);
    for (DWORD error = 1; error < 130; ++error) {
        SCOPED_TRACE(error);
        const bool retry = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
        // Codes 1 to 34, 80, 82 and 110 to 112 have a string of their own at 20100 plus the code,
        // so 5 uses 20105. Others, such as 35, share 20400.
        const bool ownText = error <= 34 || error == 80 || error == 82 || (error >= 110 && error <= 112);
        const CString text = LoadText(ownText ? 20100 + error : 20400);
        app->answers = {retry ? IDRETRY : IDOK};
        SetLastError(error);
        EXPECT_EQ(FileError(node->Object()), retry ? IDRETRY : IDOK);
        // Showing the alert must not disturb the last error, because callers may still read it
        // afterwards.
        EXPECT_EQ(GetLastError(), error);

        EXPECT_FALSE(text.IsEmpty());
        EXPECT_STREQ(app->messages.back().text, "C:\\windows\n\n" + text);
        // The mask leaves the button set alone, so the icon bits do not matter here.
        EXPECT_EQ(app->messages.back().style & MB_TYPEMASK, UINT(retry ? MB_RETRYCANCEL : MB_OK));
    }
}

TEST_F(AlertsTest, NothingIsShownWithoutAnErrorOrANameOrWhenErrorsAreIgnored)
{
    const NodeRef node = GetObjectManager()->AddNewObject("C:\\windows", PathMode::Existing, NodeKind::Directory);
    SetLastError(ERROR_SUCCESS);
    // With no error to report the result is IDOK, the same as for a box that was confirmed.
    EXPECT_EQ(FileError(node->Object()), IDOK);

    CUnknownObject nowhere("name", obType::File);
    // The scope silences the object of `node` and not `nowhere`, which must stay quiet for its own
    // reason: it has no full name to show.
    const CIgnoreErrorsScope quiet(*node->Object());
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(FileError(&nowhere), IDOK);
    EXPECT_EQ(FileError(node->Object()), IDOK);
    EXPECT_TRUE(app->messages.empty());
}

TEST_F(AlertsTest, AnAlertsArgumentIsNeverTakenForAFormat)
{
    app->answers = {IDNO};
    // Used as a format, this name would make %s and %n fetch arguments that nobody passed. It has
    // to appear unchanged at the start of the text.
    EXPECT_EQ(FileAlert(IDS_FILE_ERROR, "100%s%n.txt", MB_YESNO), IDNO);
    EXPECT_TRUE(app->messages.back().text.StartsWith("100%s%n.txt\n"));
}

TEST_F(AlertsTest, ABoxWithLongPathsFitsOnASmallScreenAndLosesNoCharacter)
{
    // The directory has 3 + 120 + 1 + 120 = 244 characters without a space at which a line could
    // be broken.
    const CString directory = "C:\\" + CString('d', 120) + "\\" + CString('e', 120);
    const CString text = FormatText(IDS_PATH_TOO_LONG, directory, CString('n', 255));
    const std::string title = AfxGetApp()->GetTitle().Str();
    RECT box{};
    // The rectangle is taken inside the callback, while the box is still open; after AfxMessageBox
    // returns there is no window to measure.
    const ExpectedMessageBox shown = ExpectMessageBox("too long", IDOK, [&] {
        const Window window = WaitForWindow(title);
        box = window.Rect();
        Screenshot("LongPathMessage", window);
    });
    AfxMessageBox(text);
    // The box may break long paths into lines, so line feeds are dropped on both sides and a lost
    // character is what remains to be noticed.
    const auto joined = [](std::string lines) { return std::erase(lines, '\n'), lines; };
    EXPECT_EQ(joined(shown.Wait().text), joined(text.Str()));
    // The limit is 682 pixels, two thirds of a screen 1024 wide.
    EXPECT_LE(box.right - box.left, 1024 * 2 / 3);
}

namespace {

// A timer procedure is a plain function and cannot carry captures, so the handler is handed over
// through this variable.
std::function<void(WindowRef)> answer;

void CALLBACK AnswerOnce(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Timers repeat until they are killed, so this comes first: a second tick during the answer
    // would operate the dialog again.
    KillTimer(nullptr, timer);
    answer(FindWindow(nullptr, "Drive Not Ready"));
}

/// Runs DiskAlert for drive A, types `keys` into its field and presses a button. Answers its result and the letter.
std::pair<int, char> AnswerDiskAlert(const char* keys, UINT button)
{
    answer = [=](WindowRef dialog) {
        EXPECT_TRUE(dialog.GetDlgItemText(IDC_DRIVE_PROMPT).StartsWith("Drive A: "));
        for (const char key : std::string_view(keys))
            dialog.GetDlgItem(IDC_DRIVE_LETTER).SendMessage(WM_CHAR, key);
        dialog.SendCommand(button);
    };
    // The dialog's own loop is the first to dispatch the timer.
    SetTimer(nullptr, 0, 0, AnswerOnce);
    // The letter goes in as A and comes back through the same variable, so the caller sees both a
    // change and the lack of one.
    char letter = 'A';
    const int result = DiskAlert(&letter);
    return {result, letter};
}

} // namespace

TEST_F(AlertsTest, TheDiskAlertTakesOneLetterInPlaceOfTheOld)
{
    EXPECT_EQ(AnswerDiskAlert("", IDOK), std::pair(IDOK, 'A'));
    // The c replaces the old letter and becomes upper case, while the d is refused because the
    // field is full.
    EXPECT_EQ(AnswerDiskAlert("cd", IDOK), std::pair(IDOK, 'C'));
    // An emptied field is still accepted by OK and gives a zero character, which callers must
    // expect.
    EXPECT_EQ(AnswerDiskAlert("\b", IDOK), std::pair(IDOK, '\0'));
    // Cancel leaves the caller's letter alone, whatever was typed.
    EXPECT_EQ(AnswerDiskAlert("c", IDCANCEL), std::pair(IDCANCEL, 'A'));
}
