/*
 * Pins how a command line is sorted into built-in, program or script by its text alone, and how
 * the history drops repeats and steps round its ends.
 */
#include "frame/DosCommand.h"
#include "frame/CommandHistory.h"

#include <gmock/gmock.h>

TEST(DosCommand, IsClassifiedByItsStart)
{
    for (const char* command : {"cd..", "CD\\", "md new", "Rd old", "C:", "c:\\"})
        EXPECT_EQ(ClassifyDosCommand(command), DosCommandKind::BuiltIn) << command;
    // A bare "cd" or a letter with more text behind its colon is no built-in.
    for (const char* command : {"cdx", "cd", "rdist x", "C:\\WORK", "C:x", "x"})
        EXPECT_EQ(ClassifyDosCommand(command), DosCommandKind::Program) << command;
    EXPECT_EQ(ClassifyDosCommand("cd sub\r\ndir"), DosCommandKind::Script);
}

TEST(CommandHistory, KeepsEachCommandOnceAndStepsRoundItsEnds)
{
    CCommandHistory history;
    history.Add("\r\n");
    EXPECT_FALSE(history.Previous());
    EXPECT_FALSE(history.Next());

    for (const char* command : {"one", "two", "three", "ONE \t"})
        history.Add(command);
    // Trailing blanks and case are ignored, so "ONE" replaces "one" and moves to the end.
    EXPECT_THAT(history.GetEntries(), testing::ElementsAre("two", "three", "ONE"));

    // The cursor stands on the command that ran last.
    EXPECT_STREQ(*history.Previous(), "three");
    EXPECT_STREQ(*history.Previous(), "two");
    EXPECT_STREQ(*history.Previous(), "ONE");
    EXPECT_STREQ(*history.Next(), "two");
}
