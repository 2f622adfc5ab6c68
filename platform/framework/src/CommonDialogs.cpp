#include "framework/CommonDialogs.h"

#include "../res/CoreIds.h"
#include "framework/Exception.h"
#include "framework/WinApp.h"

#include <cderr.h>

namespace {

/// Tells Cancel from a failure, which the dialogs answer alike.
bool Confirmed(BOOL answer)
{
    // Under Wine the error of an earlier look for the printer may still stand.
    const DWORD error = ::CommDlgExtendedError();
    const bool isAboutPrinter = error >= PDERR_PRINTERCODES && error < CFERR_CHOOSEFONTCODES;
    if (!answer && error != 0 && !isAboutPrinter)
        throw CResourceException();
    return answer;
}

const char* NullIfEmpty(const CString& text)
{
    return text.IsEmpty() ? nullptr : text.GetString();
}

/// Centres the dialog over its owner, as every other dialog is: left to itself the system puts it on the owner's top
/// left corner, over the caption and the first lines of what the owner shows. Gives the default button the text that
/// `lCustData` points to, if any.
UINT_PTR CALLBACK PlaceFileDialog(HWND child, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(child, DWLP_USER, reinterpret_cast<const OPENFILENAME*>(lParam)->lCustData);
    } else if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
        const HWND dialog = GetParent(child);
        WindowRef(dialog).CenterWindow();
        if (const LONG_PTR okText = GetWindowLongPtr(child, DWLP_USER))
            SendMessage(dialog, CDM_SETCONTROLTEXT, IDOK, okText);
    }
    return 0;
}

std::optional<CString> PromptFile(const FilePrompt& prompt, decltype(&::GetOpenFileName) show, DWORD flags)
{
    CString filter = (prompt.filter.IsEmpty() ? LoadText(IDS_CORE_ALL_FILES) : prompt.filter) + '|';
    filter.Replace('|', '\0');
    const CString extension = CString(prompt.defaultExtension).TrimLeft("*.");
    char path[MAX_PATH];
    ::lstrcpyn(path, prompt.fileName, sizeof path);
    // Left to itself the system starts in the folder of its last use, and a bare name would mean a file there.
    char directory[MAX_PATH] = "";
    ::GetCurrentDirectory(sizeof directory, directory);

    OPENFILENAME request{.lStructSize = sizeof request,
                         .hwndOwner = AfxGetDialogOwner(prompt.owner),
                         .lpstrFilter = filter,
                         .lpstrFile = path,
                         .nMaxFile = sizeof path,
                         .lpstrInitialDir = directory,
                         .lpstrTitle = NullIfEmpty(prompt.title),
                         .Flags = prompt.flags | flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                                  OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING,
                         .lpstrDefExt = NullIfEmpty(extension),
                         .lCustData = reinterpret_cast<LPARAM>(NullIfEmpty(prompt.okText)),
                         .lpfnHook = PlaceFileDialog};
    BOOL answer = show(&request);
    if (!answer && ::CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // The dialog does not even open on a suggestion that is no valid name.
        path[0] = '\0';
        answer = show(&request);
    }
    return Confirmed(answer) ? std::optional<CString>(path) : std::nullopt;
}

} // namespace

std::optional<CString> PromptOpenFile(const FilePrompt& prompt)
{
    return PromptFile(prompt, ::GetOpenFileName, 0);
}

std::optional<CString> PromptSaveFile(const FilePrompt& prompt)
{
    return PromptFile(prompt, ::GetSaveFileName, OFN_OVERWRITEPROMPT);
}

std::optional<FontChoice> PromptFont(HWND owner, const LOGFONT& font, DWORD flags, COLORREF color,
                                     std::optional<FontSizeRange> sizes)
{
    LOGFONT chosen = font;
    CHOOSEFONT request{.lStructSize = sizeof request,
                       .hwndOwner = AfxGetDialogOwner(owner),
                       .lpLogFont = &chosen,
                       .Flags = flags | CF_INITTOLOGFONTSTRUCT | (sizes ? CF_LIMITSIZE : 0),
                       .rgbColors = color,
                       .nSizeMin = sizes ? sizes->smallest : 0,
                       .nSizeMax = sizes ? sizes->largest : 0};
    if (!Confirmed(::ChooseFont(&request)))
        return std::nullopt;
    return FontChoice{chosen, request.rgbColors, request.iPointSize, request.Flags};
}

std::optional<COLORREF> PromptColor(HWND owner, COLORREF color, DWORD flags)
{
    constexpr int kCustomColorCount = 16;
    static std::vector<COLORREF> customColors(kCustomColorCount, RGB(255, 255, 255));
    CHOOSECOLOR request{.lStructSize = sizeof request,
                        .hwndOwner = AfxGetDialogOwner(owner),
                        .rgbResult = color,
                        .lpCustColors = customColors.data(),
                        .Flags = flags | CC_RGBINIT};
    return Confirmed(::ChooseColor(&request)) ? std::optional(request.rgbResult) : std::nullopt;
}

CFindReplaceDialog::~CFindReplaceDialog()
{
    // The dialog works on this object's buffers to its last message.
    DestroyWindow();
}

UINT CFindReplaceDialog::NotifyMessage()
{
    static const UINT message = ::RegisterWindowMessage(FINDMSGSTRING);
    return message;
}

bool CFindReplaceDialog::Create(Kind kind, const char* findText, const char* replaceText, DWORD flags, HWND owner)
{
    DestroyWindow();
    m_kind = kind;
    ::lstrcpyn(m_findText, CString(findText), kTextSize);
    ::lstrcpyn(m_replaceText, CString(replaceText), kTextSize);
    m_request = {.lStructSize = sizeof m_request,
                 .hwndOwner = owner,
                 .Flags = flags,
                 .lpstrFindWhat = m_findText,
                 .lpstrReplaceWith = m_replaceText,
                 .wFindWhatLen = kTextSize,
                 .wReplaceWithLen = kTextSize};
    return SubclassWindow(kind == Kind::Find ? ::FindText(&m_request) : ::ReplaceText(&m_request));
}

bool CFindReplaceDialog::PreTranslateMessage(MSG& message)
{
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && ::IsDialogMessage(m_hWnd, &message);
}
