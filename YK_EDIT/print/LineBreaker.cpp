/*
 * Cuts a text first at its line breaks and then by width, adding up the advance of each character.
 * The lines are views into the caller's text, which must outlive them.
 */
#include "print/LineBreaker.h"

#include <algorithm>

int CLineBreaker::AdvanceAt(int x, wchar_t character) const
{
    // A tab runs to the next stop: with stops every 720, one at 1000 advances by 440 to 1440. A
    // character without a measured width makes at() throw.
    return character == L'\t' ? m_tabWidth - x % m_tabWidth : m_widths.at(character);
}

std::size_t CLineBreaker::CountFitting(std::wstring_view paragraph, int width) const
{
    std::size_t afterBlank = 0;
    int x = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        x += AdvanceAt(x, paragraph[index]);
        // One blank may stick out, rather than begin the next line.
        if (paragraph[index] == L' ' || paragraph[index] == L'\t')
            afterBlank = index + 1;
        // The minimum of 1 takes a character that is wider than the line by itself; with 0, Break
        // would never finish.
        if (x > width)
            return afterBlank > 0 ? afterBlank : std::max<std::size_t>(index, 1);
    }
    return paragraph.size();
}

std::vector<std::wstring_view> CLineBreaker::Break(std::wstring_view text, int width) const
{
    constexpr std::wstring_view kCrLf = L"\r\n";
    std::vector<std::wstring_view> lines;
    while (!text.empty()) {
        std::wstring_view paragraph = text.substr(0, text.find_first_of(kCrLf));
        text.remove_prefix(paragraph.size());
        text.remove_prefix(text.starts_with(kCrLf) ? kCrLf.size() : std::min<std::size_t>(text.size(), 1));
        // The body runs once even for an empty paragraph, so that a blank line keeps its place.
        do {
            lines.push_back(paragraph.substr(0, CountFitting(paragraph, width)));
            paragraph.remove_prefix(lines.back().size());
        } while (!paragraph.empty());
    }
    return lines;
}

std::vector<int> CLineBreaker::GetAdvances(std::wstring_view line) const
{
    std::vector<int> advances;
    for (int x = 0; const wchar_t character : line)
        x += advances.emplace_back(AdvanceAt(x, character));
    return advances;
}
