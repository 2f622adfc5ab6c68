/*
 * Unpacks the finished zip into the test folder and checks its files, its read-me and that its
 * programs run from there. The fixture does the unpacking before each test, and Unpacked turns a
 * name into a path below the new folder. That folder's name has a space in it, so paths with
 * spaces are tried along the way.
 */
#include "resources/Commands.h"
#include "resources/Version.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Input.h"
#include "support/Linux.h"
#include "support/Program.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

// The tests' own pointer size picks the zip and the objdump that fits it.
constexpr bool kIs64Bit = sizeof(void*) == 8;

/// Unpacks the zip as its user would, where no library of the build folder is within reach.
class Package : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = std::string("yk-" YK_VERSION_TEXT) + (kIs64Bit ? "-win64" : "-win32");
        Linux("unzip -q \"$WINEPREFIX/dosdevices/y:/../../dist/" + name + ".zip\"; mv " + name + " 'My YK'");
    }

    static std::string Unpacked(const std::string& name) { return TestPath("My YK\\" + name); }
};

TEST_F(Package, HoldsStrippedProgramsWithAllThatTheyImport)
{
    const std::string objdump = std::string(kIs64Bit ? "x86_64" : "i686") + "-w64-mingw32-objdump";
    // The script prints a line for each shortcoming, so empty output means success. A library
    // counts as found in the package under its exact name, or in Wine's system folder under its
    // name in lower case, since Linux tells the two spellings apart.
    EXPECT_EQ(Linux("cd My*; objdump=" + objdump + R"(
        for file in *.exe *.dll; do
            $objdump -t $file | grep -q 'no symbols' || echo $file is not stripped
            for library in $($objdump -p $file | sed -n 's/.*DLL Name: //p'); do
                [[ -e $library || -e $WINEPREFIX/drive_c/windows/system32/${library,,} ]] || echo $file needs $library
            done
        done)"),
              "");
    EXPECT_EQ(Linux("cd My*; echo -n *.exe"), "QUIKVIEW.exe yk.exe yk_sched.exe");
    EXPECT_THAT(
        ListTestFolder("My YK"),
        testing::IsSupersetOf({"parlink32.dll", "MSVIEWUT.dll", "AtStart.wav", "Daytime.wav", "Failed.wav",
                               "Failure.wav", "Nighttim.wav", "Success.wav", "README.txt", "licenses\\README.txt",
                               "licenses\\LGPL-2.1.txt", "licenses\\GPL-3.txt", "licenses\\gcc-mingw-w64-base.txt",
                               "licenses\\mingw-w64-common.txt", "licenses\\libz-mingw-w64.txt"}));
}

TEST_F(Package, TellsItsUserWhatItIsAndWhereTheLicencesAre)
{
    const std::string readMe = ReadTestFile("My YK\\README.txt");
    for (const char* part : {"Yarrek Kovist\r\n", "start yk.exe", "What it does not do", "licenses\\README.txt"})
        EXPECT_THAT(readMe, testing::HasSubstr(part));
    // Notepad of older Windows shows a text whose lines end in LF alone as one line.
    for (std::size_t line = readMe.find('\n'); line != readMe.npos; line = readMe.find('\n', line + 1))
        EXPECT_EQ(readMe[line - 1], '\r');
}

TEST_F(Package, TheFileManagerStartsAndFindsItsViewerAndTheScheduler)
{
    WriteTestFile("read me.txt", "text");
    const Program yk(Unpacked("yk.exe"));
    const Window main = yk.MainWindow();
    PressKeys("End F3");
    const Window viewer = WaitForWindow("read me.txt - ");
    viewer.Close();
    EXPECT_SOON(!viewer.Exists());

    main.Command(ID_COMMANDS_SCHEDULE);
    const Window scheduler = WaitForWindow("RE Rodedudar");
    // The answer is arranged first, as Quit returns once the program has ended.
    ExpectMessageBox("", IDYES);
    EXPECT_EQ(yk.Quit(), 0u);

    // The scheduler outlives the file manager, so the test ends it with the message that Windows
    // sends at the end of a session.
    scheduler.Send(WM_ENDSESSION, TRUE);
    EXPECT_SOON(!scheduler.Exists());
}

} // namespace
