#pragma once

#include "framework/Wnd.h"

#include <commdlg.h>
#include <optional>

// The system's dialogs. Each answers nothing when it is cancelled, and throws CResourceException when it cannot be
// shown. A null owner means the active window.

/// How a file dialog starts.
struct FilePrompt {
    HWND owner = nullptr;
    /// Empty for the system's own.
    CString title = {};
    /// Descriptions and patterns in turn: "Programs|*.exe;*.com|All files|*.*". Empty for all files.
    CString filter = {};
    /// Added to a name that is typed without one; "exe", ".exe" and "*.exe" mean the same.
    CString defaultExtension = {};
    CString fileName = {};
    /// The text of the button that takes the name; empty for the system's own.
    CString okText = {};
    /// OFN_ flags beyond these, which always hold: no read-only box, an existing folder, no change of directory.
    DWORD flags = 0;
};

FRAMEWORK_API std::optional<CString> PromptOpenFile(const FilePrompt& prompt);
/// Asks before it answers the name of an existing file.
FRAMEWORK_API std::optional<CString> PromptSaveFile(const FilePrompt& prompt);

/// What the font dialog was closed with.
struct FontChoice {
    LOGFONT font;
    COLORREF color;
    int tenthsOfPoint;
    /// The CF_ flags, of which CF_NOFACESEL, CF_NOSTYLESEL and CF_NOSIZESEL tell what was left unchosen.
    DWORD flags;
};

/// The sizes, in points, that the font dialog accepts; it says so of any other, and stays open.
struct FontSizeRange {
    int smallest;
    int largest;
};

FRAMEWORK_API std::optional<FontChoice> PromptFont(HWND owner, const LOGFONT& font,
                                                   DWORD flags = CF_SCREENFONTS | CF_EFFECTS, COLORREF color = 0,
                                                   std::optional<FontSizeRange> sizes = std::nullopt);
FRAMEWORK_API std::optional<COLORREF> PromptColor(HWND owner, COLORREF color, DWORD flags = 0);

/// The modeless Find or Replace dialog. Its owner gets `NotifyMessage()` for each button and asks this object what is
/// wanted. The dialog closes with the object, which may be opened any number of times.
class FRAMEWORK_API CFindReplaceDialog : public CWnd {
public:
    enum class Kind { Find, Replace };

    ~CFindReplaceDialog() override;

    static UINT NotifyMessage();

    /// Shows the dialog with the FR_ flags given, closing the one that is open.
    bool Create(Kind kind, const char* findText, const char* replaceText, DWORD flags, HWND owner);

    Kind GetKind() const { return m_kind; }
    CString GetFindString() const { return m_findText; }
    CString GetReplaceString() const { return m_replaceText; }
    bool MatchCase() const { return m_request.Flags & FR_MATCHCASE; }
    bool MatchWholeWord() const { return m_request.Flags & FR_WHOLEWORD; }

    // The reason for the notification.
    bool IsTerminating() const { return m_request.Flags & FR_DIALOGTERM; }
    bool FindNext() const { return m_request.Flags & FR_FINDNEXT; }
    bool ReplaceCurrent() const { return m_request.Flags & FR_REPLACE; }
    bool ReplaceAll() const { return m_request.Flags & FR_REPLACEALL; }

    bool PreTranslateMessage(MSG& message) override;

private:
    static constexpr WORD kTextSize = 256;

    Kind m_kind = Kind::Find;
    FINDREPLACE m_request{};
    char m_findText[kTextSize] = "";
    char m_replaceText[kTextSize] = "";
};
