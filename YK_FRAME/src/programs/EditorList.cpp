/*
 * Keeps the table of file extensions and their editor programs in a profile section, one numbered
 * value for each entry. The constructor reads it, Modify hands it out for changes and marks it as
 * changed, and Save asks the user before Write replaces the section.
 */
#include "frame/EditorList.h"

#include "framework/WinApp.h"
#include "resources/ProgramIds.h"
#include "util/ProfileEntryName.h"

namespace {

constexpr const char* kSection = "Editors";
constexpr std::string_view kSeparator = "\r\n";

} // namespace

CYKEditorList::CYKEditorList()
{
    // The first empty value ends the list, so the numbers must have no gaps.
    for (int index = 0;; ++index) {
        const CString value = AfxGetApp()->GetProfileString(kSection, ProfileEntryName(index));
        if (value.IsEmpty())
            break;
        // "txt\r\nedit.exe" splits at 3: the extension is the first 3 characters, the program
        // starts at 3 + 2 = 5. A value without the separator is passed over.
        if (const int split = value.Find(kSeparator); split != CString::kNotFound)
            m_entries.emplace_back(value.Left(split), value.Mid(split + kSeparator.size()));
    }
}

CYKEditorList::SaveResult CYKEditorList::Save()
{
    if (!m_modified)
        return SaveResult::Saved;
    // A refusal leaves m_modified set, so the next Save asks again.
    if (AfxMessageBox(IDS_EDITORS_SAVE, MB_YESNO) != IDYES)
        return SaveResult::Declined;
    if (!Write()) {
        AfxMessageBox(IDS_EDITORS_NOT_SAVED);
        return SaveResult::Failed;
    }
    m_modified = false;
    return SaveResult::Saved;
}

std::vector<CYKEditorEntry>& CYKEditorList::Modify()
{
    m_modified = true;
    return m_entries;
}

std::optional<CString> CYKEditorList::FindProgram(const CString& path) const
{
    const int dot = path.ReverseFind('.');
    if (dot == CString::kNotFound)
        return std::nullopt;
    const CString extension = path.Mid(dot + 1);
    for (const CYKEditorEntry& entry : m_entries) {
        if (EqualsNoCase(entry.extension, extension))
            return entry.program;
    }
    return std::nullopt;
}

bool CYKEditorList::Write() const
{
    CWinApp& app = *AfxGetApp();
    // Clears the old values first; otherwise a list that has become shorter would leave its last
    // ones behind, to be read again.
    app.DeleteProfileSection(kSection);
    int index = 0;
    for (const CYKEditorEntry& entry : m_entries) {
        // Skipped without using up a number, since index advances only with a write.
        if (entry.extension == "..")
            continue;
        if (!app.WriteProfileString(kSection, ProfileEntryName(index++), entry.extension + kSeparator + entry.program))
            return false;
    }
    return true;
}
