/*
 * Turns the guide's Markdown into sections, each a complete RTF document. `LoadGuide` passes the
 * built-in text to `ParseGuide`, which has the lines joined into blocks, opens a section at each
 * main heading and appends the other blocks to it as paragraphs. `FindGuideSection` leads from a
 * topic number through a table of titles to a section's index. It compares titles exactly, so a
 * heading reworded in the text must be reworded in the table too.
 */
#include "host/guide/GuideText.h"

#include "framework/Resource.h"
#include "resources/GuideIds.h"
#include "resources/HelpTopics.h"

#include <algorithm>
#include <ranges>

namespace {

struct TopicTitle {
    unsigned topic;
    std::string_view title;
};

constexpr TopicTitle kTopicTitles[] = {
    {HID_COPY, "Copy"},
    {HID_MOVE, "Move and rename"},
    {HID_DELETE, "Delete"},
    {HID_MAKE_DIRECTORY, "Make directory"},
    {HID_ATTRIBUTES, "Attributes"},
    {HID_PACK, "Pack"},
    {HID_EXTRACT, "Extract"},
    {HID_SPLIT, "Split a file"},
    {HID_MERGE, "Merge pieces"},
    {HID_SYNCHRONIZE, "Synchronize directories"},
    {HID_COMPARE_FILES, "Compare files"},
    {HID_FIND_FILES, "Find files"},
    {HID_CLEANUP, "Cleanup"},
    {HID_FILTER, "Filters"},
    {HID_FILTER_NAMES, "Filters: names"},
    {HID_FILTER_CONTAINS, "Filters: text"},
    {HID_FILTER_DATES, "Filters: dates and sizes"},
    {HID_CHANGE_DRIVE, "Change drive"},
    {HID_VOLUME_LABEL, "Volume label"},
    {HID_USER_MENU, "User menu"},
    {HID_FILE_TYPES, "File types"},
    {HID_ASSOCIATION, "File types: an association"},
    {HID_HEADER_FOOTER, "Header and footer"},
    {HID_CONFIG_GENERAL, "Configuration: General"},
    {HID_CONFIG_SCREEN, "Configuration: Screen"},
    {HID_CONFIG_COLORS, "Configuration: Colour"},
};

// Font sizes are in half points, distances in twips.
constexpr std::string_view kRtfStart = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
                                       R"({\colortbl;\red0\green70\blue150;})";
// The space that closes each style ends its last control word and is not shown. Without it, a
// paragraph starting with "7" would turn `\fs20` into `\fs207`.
constexpr std::string_view kTitleStyle = R"(\sa160\cf1\b\fs30 )";
constexpr std::string_view kHeadingStyle = R"(\sb160\sa80\cf1\b\fs22 )";
constexpr std::string_view kParagraphStyle = R"(\sb60\sa100\fs20 )";
constexpr std::string_view kListItemStyle = R"(\li300\fi-240\tx300\sa60\fs20\bullet\tab )";
// The tab stop equals the left indent, so the meaning and its wrapped lines start at 2300 twips,
// while the negative first-line indent puts the key at 0.
constexpr std::string_view kTableRowStyle = R"(\li2300\fi-2300\tx2300\sa50\fs20 )";

/// A text with its bold and code spans in RTF. Within code, asterisks are themselves.
std::string ConvertSpans(std::string_view text)
{
    std::string rtf;
    bool code = false;
    bool bold = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char next = text.front();
        if (next == '`') {
            code = !code;
            rtf += code ? R"(\f1 )" : R"(\f0 )";
        } else if (!code && text.starts_with("**")) {
            // "**F5** copies" becomes `\b F5\b0  copies`: the reader swallows one of the two
            // spaces and the text keeps its own.
            bold = !bold;
            rtf += bold ? R"(\b )" : R"(\b0 )";
            // Drops the first asterisk; the loop's own step drops the second.
            text.remove_prefix(1);
        } else {
            // These three are RTF syntax and need a backslash to appear as text.
            if (next == '\\' || next == '{' || next == '}')
                rtf += '\\';
            rtf += next;
        }
    }
    return rtf;
}

/// `row` is "| key | meaning |".
std::string ConvertTableRow(std::string_view row)
{
    constexpr std::string_view kDivider = " | ";
    // Takes off "| " and " |", so a row must end in its bar without trailing blanks. "| F5 | Copy
    // |" leaves "F5 | Copy", with the divider at 2 and the meaning from 5.
    const std::string_view cells = row.substr(2, row.size() - 4);
    const size_t divider = cells.find(kDivider);
    return R"(\b )" + ConvertSpans(cells.substr(0, divider)) + R"(\b0\tab )" +
           ConvertSpans(cells.substr(divider + kDivider.size()));
}

/// The headings, paragraphs, list items and table rows of a text, each as one line.
std::vector<std::string> SplitIntoBlocks(std::string_view markdown)
{
    std::vector<std::string> blocks;
    // True while the last line was not empty, so that a further plain line continues its block.
    // Headings get no special treatment here and therefore need an empty line on both sides, or
    // they merge with the neighbouring text.
    bool blockIsOpen = false;
    for (const auto range : std::views::split(markdown, '\n')) {
        std::string_view line(range.begin(), range.end());
        // Accepts both kinds of line ending: without a carriage return, `find` gives npos and the
        // line stays whole.
        line = line.substr(0, line.find('\r'));
        // A line of blanks only becomes empty and so ends the block.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        if (line.starts_with("|-"))
            blocks.pop_back(); // that was the head of a table
        else if (line.starts_with("- ") || line.starts_with("| ") || (!blockIsOpen && !line.empty()))
            blocks.emplace_back(line);
        else if (!line.empty())
            blocks.back().append(" ").append(line);
        blockIsOpen = !line.empty();
    }
    return blocks;
}

// Leaves `text` untouched when the prefix is absent, so callers can try one prefix after another.
bool RemovePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string Paragraph(std::string_view style, const std::string& rtf)
{
    // `\pard\plain` resets all formatting, so neither an indent nor an unclosed bold span carries
    // over from the paragraph before.
    return std::string(R"(\pard\plain\f0)").append(style).append(rtf).append("\\par\n");
}

std::string ConvertBlock(std::string_view block)
{
    if (RemovePrefix(block, "### "))
        return Paragraph(kHeadingStyle, ConvertSpans(block));
    if (RemovePrefix(block, "- "))
        return Paragraph(kListItemStyle, ConvertSpans(block));
    // The prefix stays on, since `ConvertTableRow` cuts off both ends itself.
    if (block.starts_with("| "))
        return Paragraph(kTableRowStyle, ConvertTableRow(block));
    return Paragraph(kParagraphStyle, ConvertSpans(block));
}

} // namespace

std::vector<GuideSection> ParseGuide(std::string_view markdown)
{
    std::vector<GuideSection> guide;
    for (std::string_view block : SplitIntoBlocks(markdown)) {
        // A "### " block matches neither prefix and goes on to `ConvertBlock`. Blocks before the
        // first main heading are dropped.
        if (RemovePrefix(block, "# ") || RemovePrefix(block, "## "))
            guide.push_back({std::string(block), std::string(kRtfStart) + Paragraph(kTitleStyle, ConvertSpans(block))});
        else if (!guide.empty())
            guide.back().rtf += ConvertBlock(block);
    }
    // Closes the group that `kRtfStart` opened, which has to wait until no more blocks can be
    // appended.
    for (GuideSection& section : guide)
        section.rtf += '}';
    return guide;
}

std::vector<GuideSection> LoadGuide()
{
    const ByteSpan bytes = LoadResourceBytes(IDR_GUIDE_TEXT, RT_RCDATA);
    return ParseGuide({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

size_t FindGuideSection(const std::vector<GuideSection>& guide, unsigned topic)
{
    const TopicTitle* known = std::ranges::find(kTopicTitles, topic, &TopicTitle::topic);
    // `HID_NONE` is not in the table and so ends up here, at the first section.
    if (known == std::end(kTopicTitles))
        return 0;
    const auto section = std::ranges::find(guide, known->title, &GuideSection::title);
    return section == guide.end() ? 0 : section - guide.begin();
}
