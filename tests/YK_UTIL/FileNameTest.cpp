/*
 * Checks how CFileName takes DOS and UNC paths apart, joins and compares them, matches them
 * against masks, and reacts to text longer than MAX_PATH allows. Paths come out in upper case, so
 * the tables give input in mixed case and results in capitals. Calls that change the object come
 * after those that only read it, and a name that failed to fit stays empty and invalid until it is
 * assigned again.
 */
#include "util/FileName.h"

#include <gtest/gtest.h>

TEST(FileName, SplitsAPathIntoItsParts)
{
    const struct {
        const char *text, *name, *extension, *path, *withoutName, *root;
    } cases[] = {
        {"c:\\dir\\file.txt", "FILE.TXT", ".TXT", "C:\\DIR", "C:\\DIR\\", "C:\\"},
        {"C:\\FILE", "FILE", "", "C:", "C:\\", "C:\\"},
        {"C:\\", "", "", "C:\\", "C:\\", "C:\\"},
        {"D:NAME", "NAME", "", "D", "D:", "D:\\"},
        {"C:\\DIR.X\\FILE", "FILE", ".X\\FILE", "C:\\DIR.X", "C:\\DIR.X\\", "C:\\"},
        {"\\\\srv\\share\\d\\f", "F", "", "\\\\SRV\\SHARE\\D", "\\\\SRV\\SHARE\\D\\", "\\\\SRV\\SHARE"},
        {"\\\\srv\\share", "SHARE", "", "\\\\SRV", "\\\\SRV\\", "\\\\SRV\\SHARE"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        CFileName name(expected.text);
        CString path;
        name.GetPath(path);
        char root[MAX_PATH];
        EXPECT_TRUE(name.ReturnRoot(root));
        EXPECT_STREQ(name.FindName(), expected.name);
        EXPECT_STREQ(name.GetExtension(), expected.extension);
        EXPECT_STREQ(path, expected.path);
        EXPECT_STREQ(root, expected.root);
        // Works in place, so it has to follow the checks on the parts of the whole path.
        name.RemoveName();
        EXPECT_STREQ(name, expected.withoutName);
    }
}

TEST(FileName, JoinsNamesInUpperCaseButKeepsTheCaseOfANewExtension)
{
    // Only the last part of the second argument is used; its drive and directory are dropped.
    EXPECT_STREQ(CFileName("c:\\tmp", "x:\\dir\\new.txt"), "C:\\TMP\\NEW.TXT");
    // Letters beyond ASCII are raised too, 0xE4 to 0xC4, and no second backslash follows the root.
    EXPECT_STREQ(CFileName("c:\\", "\xe4.txt"), "C:\\\xc4.TXT");
    EXPECT_STREQ(CFileName("", "x:new"), "NEW");

    CFileName name("c:\\a.doc");
    EXPECT_TRUE(name.ReplaceExt("txt"));
    EXPECT_STREQ(name, "C:\\A.txt");
    // The new name comes from the very object being changed and must survive that. Unlike
    // ReplaceExt, this raises the case.
    EXPECT_TRUE(name.ReplaceName(name.FindName()));
    EXPECT_STREQ(name, "C:\\A.TXT");
    name = name.FindName();
    EXPECT_STREQ(name, "A.TXT");
}

TEST(FileName, ComparesPlaces)
{
    EXPECT_TRUE(CFileName("C:\\").IsRoot());
    EXPECT_FALSE(CFileName("C:").IsRoot());
    EXPECT_TRUE(CFileName("\\\\SERVER\\SHARE").IsUnc());
    EXPECT_FALSE(CFileName("\\\\SERVER").IsUnc());

    // Lower means nearer to the root. Whole components count, so C:\A is not lower than C:\AB, nor
    // than itself.
    EXPECT_TRUE(CFileName("c:\\a").IsLowerThan("C:\\A\\B"));
    EXPECT_TRUE(CFileName("C:\\A\\B").IsHigherThan("C:\\A"));
    EXPECT_FALSE(CFileName("C:\\A").IsLowerThan("C:\\AB"));
    EXPECT_FALSE(CFileName("C:\\A").IsLowerThan("C:\\A"));
    EXPECT_FALSE(CFileName("C:\\").IsLowerThan("C:\\A"));

    char current[MAX_PATH];
    GetCurrentDirectory(MAX_PATH, current);
    // A relative name takes its root from the current directory.
    EXPECT_TRUE(CFileName("relative\\file").HasSameRoot(current));
    EXPECT_FALSE(CFileName("\\\\S\\ONE\\X").HasSameRoot("\\\\s\\two\\x"));
}

TEST(FileName, ATextThatDoesNotFitNamesNothing)
{
    // 3 + 256 = 259 characters, which with the terminating null fill MAX_PATH exactly.
    const std::string longest = "C:\\" + std::string(MAX_PATH - 4, 'X');
    CFileName name(longest.c_str());
    EXPECT_STREQ(name, longest.c_str());
    EXPECT_FALSE(name.ReplaceExt(""));

    // 257 characters leave room for a backslash and one letter. With AB the total would be 260,
    // and the failed append empties the name.
    name = longest.substr(0, MAX_PATH - 3).c_str();
    EXPECT_TRUE(CFileName(name, "A").IsValid());
    EXPECT_FALSE(name.AppendName("AB"));
    EXPECT_STREQ(name, "");

    // Building on it must not yield a relative name.
    const CFileName joined((longest + "X").c_str(), "FILE");
    // Dropping only the directory would have left FILE, a valid name in the wrong place.
    EXPECT_FALSE(joined.IsValid());
    EXPECT_STREQ(joined, "");
    EXPECT_FALSE(joined.HasSameRoot("FILE"));
    EXPECT_FALSE(joined.IsLowerThan("\\X"));

    name = "again";
    EXPECT_TRUE(name.IsValid());
}

TEST(FileName, MatchesDosMasks)
{
    const struct {
        const char *name, *masks;
        bool matches;
    } cases[] = {
        {"readme.txt", "*.txt", true},
        {"README.DOC", "*.TXT", false},
        {"README", "*.TXT", false},
        {"README", "*.*", true},
        {"A.B.C", "*", true},
        {"X.TMP", "*.BAK;*.TMP", true},
        {"X.TMP", "*.A,, *.TMP", true},
        {"README", "*.BAK *", true},
        {"README.TXT", "*.BAK *", false},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"A.C", "A?C", false},
        {"A.TXT", "A??.TXT", true},
        {"A.DOC", "A?*.TXT", false},
        {"A", "A?", false},
        {"NAME", "NAME.*", true},
        {"NAME", "NAME.", true},
        {"NAME", "NAME*.*", true},
        {"NAME.X", "*.", false},
        {"A.TAR.GZ", "*.GZ", true},
        {"A.TAR.GZ", "*.TAR", false},
        {"A.TXT", "A.T*Q", true},
        {"A.T", "A.T*", true},
        {"ABC.TXT", "*Z.TXT", true},
        {"A B;C.TXT", " a b;c.txt ", true},
        {"A", "", false},
        {"", "*.*", false},
    };
    for (const auto& [name, masks, matches] : cases)
        EXPECT_EQ(CFileName(name).WildcardMatch(masks), matches) << name << " against " << masks;

    // A mask longer than any path must not end the search before the next mask is tried.
    EXPECT_TRUE(CFileName("A.TXT").WildcardMatch((std::string(1000, 'X') + ";*.TXT").c_str()));
}

TEST(FileName, CreatesATemporaryFile)
{
    CString path;
    ASSERT_TRUE(CFileName("prefix").GetTemporaryFileName(path));
    EXPECT_TRUE(CString(CFileName(path).FindName()).StartsWith("PRE"));
    // Succeeds only if the file was really created, and clears it away.
    EXPECT_TRUE(DeleteFile(path));
}
