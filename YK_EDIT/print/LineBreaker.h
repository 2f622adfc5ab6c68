#pragma once

#include "EditApi.h"

#include <string_view>
#include <unordered_map>
#include <vector>

/// Breaks a text into lines of a given width, by the widths that its characters have on the printer.
class YK_EDIT_API CLineBreaker {
public:
    using Widths = std::unordered_map<wchar_t, int>;

    CLineBreaker() = default;
    /// `widths` has every character of the text.
    CLineBreaker(Widths widths, int tabWidth) : m_widths(std::move(widths)), m_tabWidth(tabWidth) {}

    /// The lines, without their line breaks. One that is too long is broken after a blank, or else anywhere.
    std::vector<std::wstring_view> Break(std::wstring_view text, int width) const;
    /// The distance from each character of a line to the next.
    std::vector<int> GetAdvances(std::wstring_view line) const;

private:
    int AdvanceAt(int x, wchar_t character) const;
    std::size_t CountFitting(std::wstring_view paragraph, int width) const;

    Widths m_widths;
    int m_tabWidth = 1;
};
