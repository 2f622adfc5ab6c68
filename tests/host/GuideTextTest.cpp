/*
 * Checks that the dialogs' topics lead to separate sections of the guide, and that its Markdown
 * turns into RTF without leftover markup.
 */
#include "host/guide/GuideText.h"

#include "resources/HelpTopics.h"
#include "util/Help.h"

#include <gmock/gmock.h>
#include <map>

using testing::HasSubstr;
using testing::Not;

namespace {

TEST(GuideText, EveryTopicThatADialogAsksForHasASectionOfItsOwn)
{
    const std::vector<GuideSection> guide = LoadGuide();
    // Maps a section to the first topic that led to it. emplace keeps an existing entry, so a
    // second topic landing on the same section, or on the one for HID_NONE, shows up as a
    // mismatch.
    std::map<size_t, int> topicOfSection = {{FindGuideSection(guide, HID_NONE), HID_NONE}};
    for (int dialog = 0; dialog <= USHRT_MAX; ++dialog) {
        const int topic = MapIDToTopic(dialog);
        EXPECT_EQ(topicOfSection.emplace(FindGuideSection(guide, topic), topic).first->second, topic);
    }
    EXPECT_EQ(guide.at(FindGuideSection(guide, HID_COPY)).title, "Copy");
}

TEST(GuideText, TheGuideUsesNothingThatTheWindowWouldShowWrongly)
{
    for (const GuideSection& section : LoadGuide()) {
        EXPECT_TRUE(std::ranges::all_of(section.rtf, [](unsigned char c) { return isascii(c); })) << section.title;
        for (const char* markup : {"](", " | ", "# ", "<!--"})
            EXPECT_THAT(section.rtf, Not(HasSubstr(markup)));
    }
}

TEST(GuideText, JoinsLinesAndKeepsTheTextApartFromTheMarkup)
{
    const std::vector<GuideSection> guide =
        ParseGuide("# One\r\n\r\nTwo\r\nlines\r\n\r\n## Two\n\n- **a**\n  b\n- c\n\n"
                   "| Head | Too |\n|---|---|\n| `**` | C:\\{x} |\n");
    ASSERT_EQ(guide.size(), 2u);
    EXPECT_EQ(guide[0].title, "One");
    EXPECT_THAT(guide[0].rtf, HasSubstr("Two lines\\par"));
    EXPECT_THAT(guide[1].rtf, HasSubstr(R"(\b a\b0  b\par)"));
    // The code cell keeps its ** as text in font 1, and the backslash and braces are escaped. The
    // header row is dropped.
    EXPECT_THAT(guide[1].rtf, HasSubstr(R"(\f1 **\f0 \b0\tab C:\\\{x\}\par)"));
    EXPECT_THAT(guide[1].rtf, Not(HasSubstr("Head")));
}

} // namespace
