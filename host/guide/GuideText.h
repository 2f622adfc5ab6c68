#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One section of the guide, ready for a rich edit control.
struct GuideSection {
    std::string title;
    std::string rtf;
};

/// Cuts a Markdown text into sections at its `#` and `##` headings. It knows what docs/guide.md uses: `###` headings,
/// paragraphs, `-` lists, tables of two columns (whose heads are left out), bold and code.
std::vector<GuideSection> ParseGuide(std::string_view markdown);

/// The guide that is built into the program.
std::vector<GuideSection> LoadGuide();

/// The index of the section for a help topic; the first section serves a dialog that has no topic.
size_t FindGuideSection(const std::vector<GuideSection>& guide, unsigned topic);
