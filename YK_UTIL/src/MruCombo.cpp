/*
 * Fills a combo box from the profile and saves its state there again. An editable box keeps its
 * texts under single letters, and the MRULIST entry holds these letters, the most recent first; a
 * drop-down list keeps just the index of its selection. Create must succeed before Archive can
 * save, and Archive lets go of the window once it has saved.
 */
#include "util/MruCombo.h"

#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <algorithm>

namespace {

constexpr char kOrderEntry[] = "MRULIST";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

bool IsDropDownList(WindowRef combo)
{
    // The style is 3, made of the bits CBS_SIMPLE (1) and CBS_DROPDOWN (2), so both bits must be
    // compared.
    return (combo.GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

} // namespace

bool CMruCombo::Create(int controlId, const char* section, int maxCount, CWnd* dialog)
{
    m_combo = dialog->GetDlgItem(controlId);
    m_section = section;
    m_maxCount = maxCount;
    if (!m_combo)
        return false;

    const WindowRef combo(m_combo);
    if (IsDropDownList(combo)) {
        // The section's name serves as the name of the entry too; Archive writes to the same
        // place.
        combo.SendMessage(CB_SETCURSEL, AfxGetApp()->GetProfileInt(section, section, 0));
        return true;
    }
    int position = 0;
    for (const char letter : ReadLetters()) {
        if (combo.SendMessage(CB_INSERTSTRING, position++, ReadText(letter).GetString()) < 0)
            break;
    }
    combo.SendMessage(CB_SETCURSEL, 0);
    return true;
}

bool CMruCombo::Archive()
{
    // Also false after a completed Archive, which clears the handle.
    if (!IsWindow(m_combo))
        return false;

    const WindowRef combo(m_combo);
    if (IsDropDownList(combo)) {
        AfxGetApp()->WriteProfileInt(m_section, m_section, static_cast<int>(combo.SendMessage(CB_GETCURSEL)));
    } else {
        const CString text = combo.GetWindowText();
        if (text.IsEmpty())
            return true;
        Remember(text);
    }
    m_combo = nullptr;
    return true;
}

/// The letters in use, the most recent first, without any that a damaged profile repeats or makes up.
std::string CMruCombo::ReadLetters() const
{
    std::string letters;
    for (const char letter : AfxGetApp()->GetProfileString(m_section, kOrderEntry)) {
        const bool isNew = kLetters.find(letter) != kLetters.npos && letters.find(letter) == letters.npos;
        // With a maximum of 3, the entry "ca?cb" yields "cab".
        if (isNew && std::ssize(letters) < m_maxCount)
            letters += letter;
    }
    return letters;
}

CString CMruCombo::ReadText(char letter) const
{
    return AfxGetApp()->GetProfileString(m_section, CString(letter));
}

void CMruCombo::Remember(const CString& text) const
{
    std::string letters = ReadLetters();
    auto entry = std::ranges::find_if(letters, [&](char letter) { return EqualsNoCase(ReadText(letter), text); });
    if (entry == letters.end()) {
        // With a maximum of 4 and the letters "ca", this finds b, and the order ends as "bca".
        const size_t unused = kLetters.substr(0, m_maxCount).find_first_not_of(letters);
        if (unused != kLetters.npos && std::ssize(letters) < m_maxCount)
            letters += kLetters[unused];
        if (letters.empty())
            return;
        // Either the letter just added or, when the list is full, the least recent one, whose text
        // is overwritten.
        entry = letters.end() - 1;
        AfxGetApp()->WriteProfileString(m_section, CString(*entry), text);
    }
    // Moves the entry to the front and keeps the others in their order.
    std::rotate(letters.begin(), entry, entry + 1);
    AfxGetApp()->WriteProfileString(m_section, kOrderEntry, letters.c_str());
}
