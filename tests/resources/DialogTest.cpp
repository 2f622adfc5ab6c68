/*
 * Expects no misplaced underlines in the test executable's own resources.
 */
#include "support/Mnemonics.h"

#include <gmock/gmock.h>

TEST(Dialogs, EveryUnderlineLiesUnderItsLetter)
{
    EXPECT_THAT(MisplacedUnderlines(GetModuleHandle(nullptr)), testing::IsEmpty());
}
