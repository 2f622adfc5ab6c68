#include "search/Locations.h"

#include "support/Files.h"
#include "support/Linux.h"

#include <gtest/gtest.h>

namespace {

TEST(Locations, NeverStandForMoreThanTheTextNames)
{
    const TestDrive drive('E');
    MakeTestFolder("Work");
    MakeTestFolder("Work Files");
    SetEnvironmentVariable("ONE", "E:\\");
    SetEnvironmentVariable("SUB", "\\Work");
    SetEnvironmentVariable("TWO OF", " ;C:\\A B;; D:\\C\\");
    SetEnvironmentVariableW(L"FOREIGN", L"C:\\\u0101");

    const char* const root = "D:\\TEMP";
    const struct {
        const char* text;
        const char* defaultRoot;
        const char* expected;
    } cases[] = {
        {" ", nullptr, ""},
        {" ", root, R"(<D:\TEMP\>)"},
        {"\\", root, R"(<D:\>)"},
        {"\\", nullptr, R"(<\>)"},
        {R"( C:\A  C:\B\ sub )", nullptr, R"(<C:\A\><C:\B\><sub\>)"},
        {R"(E:\Work \)", root, R"(<E:\Work\><D:\>)"},
        {R"(E:\Work Files )", nullptr, R"(<E:\Work Files\>)"},
        {R"(E:\Work Gone %ONE%\Work Files C:\A)", root, R"(<E:\Work Gone\><E:\Work Files\><C:\A\>)"},
        {R"(%ONE%Work Files)", nullptr, R"(<E:\Work Files\>)"},
        {R"(%TWO OF% %ONE)", nullptr, R"(<C:\A B\><D:\C\><E:\>)"},
        {R"(%TWO OF%\Temp)", root, R"(<C:\A B\Temp\><D:\C\Temp\>)"},
        {R"(%ONE%%SUB%\x)", root, R"(<E:\Work\x\>)"},
        {R"(%NONE%\Temp %ONE%%NONE% %FOREIGN% %% %)", root, ""},
    };
    for (const auto& [text, defaultRoot, expected] : cases) {
        std::string locations;
        for (const CString& location : ParseLocations(text, defaultRoot))
            locations += '<' + location.Str() + '>';
        EXPECT_EQ(locations, expected) << text;
    }
}

} // namespace
