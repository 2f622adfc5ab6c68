/*
 * Tests how typed commands are parsed and completed, and how file associations are listed, edited,
 * saved and deleted. The association tests point HKEY_CLASSES_ROOT at a key of their own, prepare
 * it with Set, drive the File Types dialog or call CAssociation directly, and read the outcome
 * back with Get. RefusingRoot makes a root fail on purpose, to reach the fallback to the user's
 * classes and the error message.
 */
#include "config/Association.h"
#include "config/OpenCommand.h"
#include "resources/ConfigIds.h"
#include "support/PanelsTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTestRoot = "Software\\Test Classes";
constexpr const char* kUserClasses = "Software\\Classes";

/// Makes a predefined key refuse everything for as long as it lives.
class RefusingRoot {
public:
    explicit RefusingRoot(HKEY root) : m_root(root)
    {
        // The key has to be opened before it is deleted: a handle to a deleted key stays open, but
        // registry operations through it fail.
        const CRegKey deleted = CRegKey::Create(HKEY_CURRENT_USER, "Software\\Deleted");
        CRegKey::DeleteTree(HKEY_CURRENT_USER, "Software\\Deleted");
        RegOverridePredefKey(root, deleted.Get());
    }
    // Null restores the system's own mapping, not an earlier override. A test should therefore not
    // use HKEY_CLASSES_ROOT once its RefusingRoot is gone.
    ~RefusingRoot() { RegOverridePredefKey(m_root, nullptr); }

private:
    HKEY m_root;
};

/// Runs on an empty class root of its own.
class Associations : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        // Comes after the base class has set up, and TearDown undoes it before the base class
        // cleans up.
        RegOverridePredefKey(HKEY_CLASSES_ROOT, CRegKey::Create(HKEY_CURRENT_USER, kTestRoot).Get());
    }

    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        CRegKey::DeleteTree(HKEY_CURRENT_USER, kTestRoot);
        // Associations are saved here when the class root refuses them, so this key needs clearing
        // too.
        CRegKey::DeleteTree(HKEY_CURRENT_USER, kUserClasses);
        PanelsTest::TearDown();
    }

    // A null name writes the key's default value, which for an extension is its type and for a
    // type its description.
    static void Set(const char* key, const char* value, const char* name = nullptr)
    {
        CRegKey::Create(HKEY_CLASSES_ROOT, key).WriteString(name, value);
    }

    // "(none)" stands for a missing value, so that it can be told from an empty one.
    static CString Get(const char* key, const char* name = nullptr)
    {
        return CRegKey::Open(HKEY_CLASSES_ROOT, key).ReadString(name).value_or("(none)");
    }

    // Presses a button of the File Types dialog and fills in the Association dialog it opens. The
    // expectation has to be in place before the click.
    static void Enter(Window fileTypes, int button, const std::string& extension, const std::string& command)
    {
        ExpectDialog("Association", [=](Window dialog) {
            dialog.Item(IDC_ASSOCIATION_EXTENSION).SetText(extension);
            dialog.Item(IDC_ASSOCIATION_COMMAND).SetText(command);
            dialog.Item(IDOK).Click();
        });
        fileTypes.Item(button).Click();
    }

    // Runs the given steps while File Types is open, then closes it with OK. Checks placed after
    // the call see what remains in the registry.
    static void InFileTypes(const std::function<void(Window dialog, Window list)>& user)
    {
        ExpectDialog("File Types", [&](Window dialog) {
            user(dialog, dialog.Item(IDC_ASSOCIATION_LIST));
            dialog.Item(IDOK).Click();
        });
        Run(ID_COMMANDS_FILE_TYPES);
    }
};

TEST(OpenCommands, FindTheProgramAndQuoteItAndTheFile)
{
    // A placeholder already present, be it %1, %L or one inside a longer argument, keeps another
    // from being added. The name ends at the first dot, so x.y.exe gives "x", and it is empty when
    // the program was typed without an extension.
    const struct {
        const char *typed, *stored, *name;
    } cases[] = {
        {"notepad", R"(notepad.exe "%1")", ""},
        {" notepad %1 ", R"(notepad.exe "%1")", ""},
        {"cmd /c run.bat %1", R"(cmd.exe /c run.bat "%1")", ""},
        {R"(C:\Program Files\A - B\x.y.exe /n %1)", R"("C:\Program Files\A - B\x.y.exe" /n "%1")", "x"},
        {R"(C:\No Such\tool -v)", R"("C:\No Such\tool.exe" -v "%1")", ""},
        {R"("C:\a b\Edit.exe" "-f %1" C:\x\y.ini)", R"("C:\a b\Edit.exe" "-f %1" C:\x\y.ini)", "Edit"},
        {R"("C:\a b\open.exe)", R"("C:\a b\open.exe" "%1")", "open"},
        {R"(v.exe "%L")", R"(v.exe "%L")", "v"},
        {R"("%1" %*)", R"("%1" %*)", ""},
    };
    for (const auto& [typed, stored, name] : cases) {
        EXPECT_EQ(OpenCommand::Parse(typed).Complete(), stored);
        EXPECT_EQ(OpenCommand::Parse(typed).GetProgramName(), name) << typed;
        // Completing a stored command must not change it again.
        EXPECT_EQ(OpenCommand::Parse(stored).Complete(), stored);
    }

    // Both "my" and "my tools\\run" could be the program, since both .exe files exist. The longer
    // one has to win, and "script.bat" is left as an argument.
    WriteTestFile("my.exe");
    WriteTestFile("my tools\\run.exe");
    EXPECT_EQ(OpenCommand::Parse(TestPath("my tools\\run script.bat")).program, TestPath("my tools\\run"));
}

TEST_F(Associations, ListsEachDescriptionOnceAndNothingThatTheSystemManages)
{
    // Two extensions share one type and appear as a single entry under the first of them. The type
    // without a description is listed as "c file", and the one with EditFlags is left out.
    Set(".a", "shared");
    Set(".b", "shared");
    Set("shared", "Letters");
    Set("shared\\shell\\open\\command", "C:\\My Tools\\WRITE.EXE %1");
    Set(".c", "nameless");
    Set(".sys", "managed");
    Set("managed", "1", "EditFlags");
    InFileTypes([](Window dialog, Window list) {
        list.Select("Letters");
        EXPECT_EQ(dialog.Item(IDC_ASSOCIATION_EXTENSION).Text(), ".a");
        EXPECT_EQ(dialog.Item(IDC_ASSOCIATION_PROGRAM).Text(), "WRITE");
        ExpectMessageBox("The system manages");
        // Tries to turn the selected .a into .sys. The refusal must leave both as they were, which
        // the checks after the dialog confirm.
        Enter(dialog, IDC_ASSOCIATION_EDIT, "sys", "notepad");
        EXPECT_THAT(list.Items(), ElementsAre("c file", "Letters"));
    });
    EXPECT_EQ(Get("managed\\shell\\open\\command"), "(none)");
    EXPECT_EQ(Get(".a"), "shared");
}

TEST_F(Associations, AnExtensionsKeyGoesOnlyWhenItIsRenamedOrDeleted)
{
    InFileTypes([](Window dialog, Window list) {
        // The list is still empty, so neither command has an entry to work on, and no dialog is
        // expected.
        dialog.Command(IDC_ASSOCIATION_EDIT);
        dialog.Command(IDC_ASSOCIATION_DELETE);

        Enter(dialog, IDC_ASSOCIATION_NEW, " one ", "notepad");
        // A value that the dialog knows nothing of. It survives the next edit because ".ONE" is
        // the same extension in another case.
        Set(".one", "text/plain", "Content Type");
        Enter(dialog, IDC_ASSOCIATION_EDIT, ".ONE", "write %1");
        EXPECT_EQ(Get(".one", "Content Type"), "text/plain");
        EXPECT_EQ(Get("one_auto_file\\shell\\open\\command"), "write.exe \"%1\"");

        // A real rename: the old key goes and the type gets a new name, but the description "one
        // file" is carried over.
        Enter(dialog, IDC_ASSOCIATION_EDIT, "two", "write");
        EXPECT_EQ(Get(".one"), "(none)");
        EXPECT_EQ(Get(".two"), "two_auto_file");
        EXPECT_THAT(list.Items(), ElementsAre("one file"));

        ExpectMessageBox(".two", IDOK);
        dialog.Item(IDC_ASSOCIATION_DELETE).Click();
        EXPECT_THAT(list.Items(), IsEmpty());
    });
    EXPECT_EQ(Get(".two"), "(none)");
    // Deleting removes the extension's key only. The type stays behind.
    EXPECT_EQ(Get("two_auto_file"), "one file");
}

TEST_F(Associations, WritesTheUsersClassesWhereTheRootRefusesAndReportsWhenBothDo)
{
    // Stays in force until the test ends, so the deletion and the listing at the bottom also work
    // through the user's classes.
    const RefusingRoot classes(HKEY_CLASSES_ROOT);
    InFileTypes([](Window dialog, Window) { Enter(dialog, IDC_ASSOCIATION_NEW, "own", "notepad"); });
    EXPECT_EQ(CRegKey::Open(HKEY_CURRENT_USER, "Software\\Classes\\.own").ReadString(nullptr), "own_auto_file");

    InFileTypes([](Window dialog, Window list) {
        // Lives only for this callback. With both roots refusing, the new entry must be reported
        // and must not appear in the list.
        const RefusingRoot user(HKEY_CURRENT_USER);
        ExpectMessageBox("could not be written");
        Enter(dialog, IDC_ASSOCIATION_NEW, "lost", "notepad");
        EXPECT_THAT(list.Items(), ElementsAre("own file"));
    });

    EXPECT_TRUE(CAssociation(".own").Delete());
    EXPECT_THAT(CAssociation::ListExtensions(), IsEmpty());
}

TEST_F(Associations, KeepingATypeAddsOnlyWhatItLacks)
{
    // The type has a description but no command. The first save must therefore add its command to
    // "type", ignoring "other" and "New", and the second must leave that command alone.
    Set(".a", "type");
    Set("type", "Described");
    EXPECT_TRUE(CAssociation(".a", "%SystemRoot%\\first.exe", "other", "New").Save(CAssociation::ExistingType::Keep));
    EXPECT_TRUE(CAssociation(".b", "second.exe", "type").Save(CAssociation::ExistingType::Keep));

    EXPECT_EQ(CAssociation(".b").GetDescription(), "Described");
    EXPECT_EQ(CAssociation(".b").GetProgramName(), "first");
    // The command contains %SystemRoot%, so it has to be stored as an expandable string for the
    // variable to be resolved when it is read.
    EXPECT_EQ(CRegKey::Open(HKEY_CLASSES_ROOT, "type\\shell\\open\\command").GetValueType(nullptr),
              DWORD{REG_EXPAND_SZ});
}

} // namespace
