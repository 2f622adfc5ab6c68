#include "support/TestProgram.h"

#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Watchdog.h"

#include "framework/Handle.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <set>

namespace {

std::set<std::string> SoftwareKeys()
{
    UniqueKey software;
    RegOpenKey(HKEY_CURRENT_USER, "Software", software.Put());
    std::set<std::string> keys;
    char name[MAX_PATH];
    for (DWORD index = 0; RegEnumKey(software.Get(), index, name, sizeof name) == ERROR_SUCCESS; ++index)
        keys.insert(std::string("Software\\") + name);
    return keys;
}

/// The status at which tools/sandbox starts afresh.
constexpr int kNoDesktopStatus = 75;

/// On a busy machine, Wine now and then starts a program without a desktop; no test with a window could pass then.
bool CanCreateWindows()
{
    return static_cast<bool>(UniqueWindow(CreateWindow(WC_STATIC, "", WS_POPUP, 0, 0, 0, 0, {}, {}, {}, {})));
}

/// Gives each test an empty folder and an empty profile, and watches over it.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        EnterNewTestFolder();
        SetTestTimeout(kDefaultTestTimeout);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        VerifyExpectedDialogs();
        for (const std::string& key : SoftwareKeys()) {
            if (!m_systemKeys.contains(key))
                RegDeleteTree(HKEY_CURRENT_USER, key.c_str());
        }
    }

    const std::set<std::string> m_systemKeys = SoftwareKeys();
};

} // namespace

int RunTestProgram(int argc, char** argv)
{
    if (!std::getenv("YK_SANDBOX")) {
        std::fputs("These tests change the registry and the drives. Run them with ./dev test.\n", stderr);
        return EXIT_FAILURE;
    }
    if (!CanCreateWindows()) {
        std::fputs("Wine has no desktop for this program.\n", stderr);
        return kNoDesktopStatus;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const Watchdog watchdog;
    const int status = RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "Nothing matches %s\n", GTEST_FLAG_GET(filter).c_str());
        return EXIT_FAILURE;
    }
    return status;
}
