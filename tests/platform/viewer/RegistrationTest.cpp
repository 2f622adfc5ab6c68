/*
 * Tests which file viewer is found through the registry and when the program registers its own.
 * The tests write competing entries, call RegisterOwnViewer and look at what FindQuickViewer
 * answers. They work on real registry keys, which the fixture's destructor removes so that the
 * next test finds none.
 */
#include "frame/OutsideViewer.h"

#include "framework/Path.h"
#include "framework/RegKey.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

class ViewerRegistration : public testing::Test {
protected:
    ~ViewerRegistration() override
    {
        CRegKey::DeleteTree(HKEY_CURRENT_USER, "Software\\Classes\\QuickView");
        CRegKey::DeleteTree(HKEY_CLASSES_ROOT, "QuickView");
        CRegKey::DeleteTree(HKEY_LOCAL_MACHINE, "Software\\Inso");
    }

    static void RegisterForMachine(const std::string& program)
    {
        // The null name stands for the key's default value, which is where a shell command is
        // kept.
        CRegKey::Create(HKEY_CLASSES_ROOT, "QuickView\\shell\\open\\command").WriteString(nullptr, program.c_str());
    }

    // Not a mere question: it registers our viewer first, and value() throws if none is found even
    // then.
    static bool OursIsUsed()
    {
        RegisterOwnViewer();
        return EqualsNoCase(FindQuickViewer().value().program, ProgramPath("QUIKVIEW.EXE"));
    }
};

} // namespace

TEST_F(ViewerRegistration, OursStepsInForTheUserAloneWhenThereIsNone)
{
    EXPECT_FALSE(FindQuickViewer());
    EXPECT_TRUE(OursIsUsed());
    // HKEY_CLASSES_ROOT shows user and machine entries merged, so the machine's own key is looked
    // at directly.
    EXPECT_FALSE(CRegKey::Open(HKEY_LOCAL_MACHINE, "Software\\Classes\\QuickView"));
}

TEST_F(ViewerRegistration, OnlyAViewerOfOursThatIsGoneIsReplaced)
{
    // No file is written for this entry, yet it stays, because the program's name is not ours.
    RegisterForMachine(TestPath("other.exe"));
    EXPECT_FALSE(OursIsUsed());

    const std::string elsewhere = WriteTestFile("old\\quikview.exe");
    RegisterForMachine(elsewhere);
    EXPECT_FALSE(OursIsUsed());
    // The library is looked for beside the registered program, not beside our own.
    EXPECT_EQ(FindQuickViewer()->library, TestPath("old\\MSVIEWUT.DLL"));

    DeleteFile(elsewhere.c_str());
    EXPECT_TRUE(OursIsUsed());
}

TEST_F(ViewerRegistration, QuickViewPlusComesFirst)
{
    RegisterOwnViewer();
    // Just the path of one library is registered; the program and the other library are expected
    // in the same folder.
    CRegKey::Create(HKEY_LOCAL_MACHINE, "Software\\Inso\\Quick View Plus").WriteString("APIDLL", "C:\\Plus\\api.dll");
    const OutsideViewer viewer = FindQuickViewer().value();
    EXPECT_EQ(viewer.program, "C:\\Plus\\QVP32.EXE");
    EXPECT_EQ(viewer.library, "C:\\Plus\\SCCVW.DLL");
    EXPECT_STREQ(viewer.names.windowClass, "SCCVIEWER");
}
