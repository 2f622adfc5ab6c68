/*
 * Checks that paths split and join without loss, and that overlong ones are refused.
 */
#include "framework/Path.h"

#include <gtest/gtest.h>

namespace {

TEST(Path, SplitsAtTheLastSeparatorOfAnyKind)
{
    // Joining a pair and splitting it again must give the pair back: "C:a.txt" parts after the
    // colon.
    const std::pair<CString, CString> paths[] = {
        {"", ""}, {"", "Name"}, {"C:", "a.txt"}, {"C:\\", ""}, {"C:\\One/", "Two"}, {"\\\\server\\", "share"},
    };
    for (const auto& [folder, name] : paths) {
        EXPECT_EQ(WithoutLastElement(folder + name), folder);
        EXPECT_EQ(LastElement(folder + name), name);
    }
}

TEST(Path, AFullPathThatIsTooLongIsRefusedRatherThanCut)
{
    EXPECT_EQ(FullPathOf("a\\..\\b"), WithBackslash(CurrentDirectory()) + 'b');
    // 258 characters fit MAX_PATH alone, but not behind the current directory.
    EXPECT_FALSE(FullPathOf(CString('x', MAX_PATH - 2)));
}

} // namespace
