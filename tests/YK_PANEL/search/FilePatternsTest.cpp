/*
 * Checks by tables how a name is matched against one pattern, and how a text is split into
 * patterns to include and to exclude. Matching ignores case, while the split lists come back in
 * capitals.
 */
#include "search/FilePatterns.h"

#include <gtest/gtest.h>

namespace {

// The brackets show where each pattern ends, so "<A B>" and "<A><B>" stay distinct and an empty
// list gives "".
std::string Joined(const std::vector<CString>& patterns)
{
    std::string text;
    for (const CString& pattern : patterns)
        text += '<' + pattern.Str() + '>';
    return text;
}

TEST(FilePatterns, MatchesByTheRulesOfDosWithSetsAndQuotes)
{
    // Some rows go against expectation. What follows a * before the dot is ignored, so A*B.TXT
    // takes ax.txt. A ? may stand for nothing in A?.TXT, but not at the end of *.TM?. Quotes make
    // brackets literal, while ? and * keep their meaning.
    const struct {
        const char* pattern;
        std::vector<const char*> matching;
        std::vector<const char*> others;
    } cases[] = {
        {"*.*", {"a", "a.b.c", ".x"}, {""}},
        {"*.TXT", {"a.txt", "A.B.Txt", ".txt"}, {"a.txt2", "a.txt.bak", "txt", "a.tx"}},
        {"A?.TXT", {"a.txt", "ab.txt"}, {"abc.txt", "b.txt"}},
        {"*", {"makefile"}, {"a.c"}},
        {"*.", {"makefile"}, {"a.c"}},
        {"ABC.*", {"abc", "abc.d", "abc.d.e"}, {"abcd", "ab"}},
        {"ABC*.*", {"abc", "abcd", "abcd.e"}, {"ab"}},
        {"A*B.TXT", {"ax.txt"}, {"b.txt"}},
        {"*.D*X", {"letter.doc", "a.d"}, {"letter.txt"}},
        {"*.TM?", {"a.tmp"}, {"a.tm", "a.tmpl"}},
        {"[A-C]*.DOC", {"a.doc", "beta.doc", "c1.doc"}, {"d.doc", "-.doc", "a.txt"}},
        {"[^A]*.*", {"b", "ba.c"}, {"a", "ab.c"}},
        {"*.[CH-]", {"a.c", "a.h", "a.-"}, {"a.d", "a.cc"}},
        {"\"MY FILE.TXT\"", {"my file.txt"}, {"my file.txt2", "my"}},
        {"\"[1]?.*\"", {"[1]a.txt"}, {"1a.txt"}},
        {"\"\"", {}, {"a"}},
        {"\xC4*.*", {"\xE4pfel.txt"}, {"apfel.txt"}},
    };
    for (const auto& [pattern, matching, others] : cases) {
        for (const char* name : matching)
            EXPECT_TRUE(MatchFilePattern(name, pattern)) << pattern << " " << name;
        for (const char* name : others)
            EXPECT_FALSE(MatchFilePattern(name, pattern)) << pattern << " " << name;
    }
}

TEST(FilePatterns, SplitsLists)
{
    using enum PatternSource;
    // Blanks separate typed patterns, while commas and semicolons do so in filters. For
    // FilterExclude all patterns are excluded, with or without a ~.
    const struct {
        const char* text;
        PatternSource source;
        const char* include;
        const char* exclude;
    } cases[] = {
        {"  ", Typed, "", ""},
        {" ~*.bak  *.* ", Typed, "<*.*>", "<*.BAK>"},
        {"~ a ~", Typed, "<A>", ""},
        {"~\"my file.txt\"b", Typed, "<B>", "<\"MY FILE.TXT\">"},
        {"a,b;c.txt", Typed, "<A,B;C.TXT>", ""},
        {"*.c, *.h;~x.*;", FilterInclude, "<*.C><*.H>", "<X.*>"},
        {"*.doc;~*.xls", FilterExclude, "", "<*.DOC><*.XLS>"},
        {"\"a;b\",[,;]x;c", FilterExclude, "", "<\"A;B\"><[,;]X><C>"},
    };
    for (const auto& [text, source, include, exclude] : cases) {
        FilePatterns patterns;
        EXPECT_TRUE(ParsePatternList(text, patterns, source)) << text;
        EXPECT_EQ(Joined(patterns.include), include) << text;
        EXPECT_EQ(Joined(patterns.exclude), exclude) << text;
    }
    // A set or quote left open spoils the whole list, even after a good pattern as in "a;[b;c".
    for (const char* invalid : {"[A-C*.DOC", "]A[", "\"", "a \"b c", "[a b]", "a;[b;c"}) {
        FilePatterns patterns;
        EXPECT_FALSE(ParsePatternList(invalid, patterns, FilterInclude)) << invalid;
    }
}

} // namespace
