/*
 * Tests the temporary batch files through which commands are run, and the choice of the
 * interpreter that runs them. Write puts a command into a new file and returns its path; the files
 * last as long as the CBatchFiles object that wrote them. Tests that change TMP or COMSPEC put the
 * old value back, because the whole process shares the environment.
 */
#include "frame/BatchFiles.h"

#include "Share.h"
#include "frame/Shell.h"
#include "framework/Exception.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

void RunToItsEnd(const CString& batchFile)
{
    std::system(batchFile + " >nul 2>nul");
}

TEST(BatchFiles, EachRunHasItsOwnFileUntilTheEnd)
{
    std::string first, second;
    {
        CBatchFiles files, others;
        first = files.Write("echo \xE9", "C:\\").Str();
        second = others.Write("dir", "C:\\").Str();
        EXPECT_NE(files.Write("cls", "C:\\"), first);
        // The text is converted from the Windows code page to that of the console, in which é is
        // 82 instead of E9.
        EXPECT_EQ(ReadTestFile(first), "echo \x82\r\n");
        EXPECT_EQ(ReadTestFile(second), "dir\r\n");
    }
    EXPECT_FALSE(TestPathExists(first));
    EXPECT_FALSE(TestPathExists(second));
}

// The interpreter starts in the test's folder here, as it starts in the Windows folder when it is given a share.
TEST(BatchFiles, CommandsForAShareRunThereOrNotAtAll)
{
    // This file lies where the interpreter starts, so it would be deleted if a command ran without
    // having reached its share.
    WriteTestFile("precious.txt");
    WriteTestFile("share\\50% off\\old.txt");
    ShareTestFolder();

    CBatchFiles files;
    RunToItsEnd(files.Write("del /q *.txt", "\\\\server\\gone"));
    // In a batch file a percent sign introduces a variable, so the one in this folder name must be
    // written in a way that survives. That old.txt disappears proves that the folder was reached.
    RunToItsEnd(files.Write("del /q *.txt", "\\\\server\\share\\50% off"));
    EXPECT_TRUE(TestPathExists("precious.txt"));
    EXPECT_FALSE(TestPathExists("share\\50% off\\old.txt"));
}

TEST(BatchFiles, AFileThatCannotBeCreatedIsAnError)
{
    char folder[MAX_PATH] = {};
    GetEnvironmentVariable("TMP", folder, sizeof folder);
    SetEnvironmentVariable("TMP", TestPath("missing").c_str());
    EXPECT_THROW(CBatchFiles().Write("dir", "C:\\"), CFileException);
    SetEnvironmentVariable("TMP", folder);
}

TEST(CommandInterpreter, IsNeverABareName)
{
    const CString system = CommandInterpreterPath();
    SetEnvironmentVariable("COMSPEC", "D:\\Shell\\other.exe");
    EXPECT_STREQ(CommandInterpreterPath(), "D:\\Shell\\other.exe");
    // The null pointer removes the variable. Neither a missing setting nor a bare name, which
    // would have to be searched for, may be used.
    for (const char* setting : {"command.com", static_cast<const char*>(nullptr)}) {
        SetEnvironmentVariable("COMSPEC", setting);
        EXPECT_STRCASEEQ(CommandInterpreterPath(), "C:\\windows\\system32\\cmd.exe");
    }
    SetEnvironmentVariable("COMSPEC", system);
}

} // namespace
