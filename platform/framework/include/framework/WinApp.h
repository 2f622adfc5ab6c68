#pragma once

#include "framework/CmdTarget.h"
#include "framework/RegKey.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class CDocTemplate;
class CWnd;

/// The program's one application object: its life cycle, message loop and profile, and the end of the command route.
class FRAMEWORK_API CWinApp : public CCmdTarget {
public:
    /// `appName` names the profile's key and, unless the program has the string AFX_IDS_APP_TITLE, the message boxes.
    explicit CWinApp(const char* appName);
    ~CWinApp() override;

    /// The whole of WinMain: `InitInstance`, `Run` if that succeeded, `ExitInstance`.
    int Main(const char* commandLine, int showCommand);

    virtual bool InitInstance() { return true; }
    /// Pumps messages until WM_QUIT, which the main window's destruction posts.
    virtual void Run();
    virtual int ExitInstance() { return m_exitCode; }

    /// Waits for one message and handles it; false for WM_QUIT, which is left in the queue for the outer loops.
    bool PumpMessage();
    /// Offers a queued message to its window and then to the windows around that.
    virtual bool PreTranslateMessage(MSG& message);
    /// Called when the queue has run empty after input: brings the bars up to date.
    virtual void OnIdle();

    CWnd* GetMainWnd() const { return m_mainWnd; }
    void SetMainWnd(CWnd* window) { m_mainWnd = window; }
    /// Forgets the main window and, if the application is running, ends `Run`.
    void OnMainWndDestroyed();
    CString GetTitle() const;
    /// The command line without the program's name.
    const CString& GetArguments() const { return m_arguments; }
    int GetShowCommand() const { return m_showCommand; }
    void SetShowCommand(int showCommand) { m_showCommand = showCommand; }

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    /// Asks for a file, starting from `path`, with an Open or a Save As dialog and OFN_ flags; false when cancelled.
    bool DoPromptFileName(CString& path, UINT titleId, DWORD flags, bool open);
    /// Offers to save each changed document; false as soon as the user cancels or a save fails.
    bool SaveAllModified();
    /// Closes them without asking.
    void CloseAllDocuments();

    virtual int DoMessageBox(const char* text, UINT type);
    /// The same for a text that the code page may lack characters for; one that it can hold goes to DoMessageBox.
    virtual int DoWideMessageBox(const wchar_t* text, UINT type);
    /// The framework's help call, with the arguments of the system's.
    virtual void WinHelp(const char* helpFile, UINT command, ULONG_PTR data);

    /// Puts the profile under HKEY_CURRENT_USER\Software\<vendorKey>\<application name>.
    void SetRegistryKey(const char* vendorKey);
    /// A section's key, for reading; not open when the section does not exist.
    CRegKey OpenProfileSection(const char* section) const;
    /// A section's key, for reading and writing; made if need be.
    CRegKey CreateProfileSection(const char* section) const;

    // A value that is missing, or of another type, yields the default.
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    std::optional<Bytes> GetProfileBytes(const char* section, const char* entry) const;
    bool WriteProfileInt(const char* section, const char* entry, int value);
    bool WriteProfileString(const char* section, const char* entry, const char* value);
    bool WriteProfileBytes(const char* section, const char* entry, ByteSpan value);
    /// Removes a section with all that is in it.
    void DeleteProfileSection(const char* section);

protected:
    const MessageMap& GetMessageMap() const override;
    void OnAppExit();

private:
    CString ProfilePath(const char* section) const;

    CString m_appName;
    CString m_profileKey;
    CString m_arguments;
    int m_showCommand = SW_SHOWNORMAL;
    int m_exitCode = 0;
    CWnd* m_mainWnd = nullptr;
    bool m_running = false;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    bool m_idleWorkDue = true;
};

/// The application object; null while there is none.
FRAMEWORK_API CWinApp* AfxGetApp();
FRAMEWORK_API CWnd* AfxGetMainWnd();

/// The window that should own a dialog or message box opened now: the top-level window of `parent`, or else of this
/// thread's active or main window, or the dialog on top of that.
FRAMEWORK_API HWND AfxGetDialogOwner(HWND parent = nullptr);

/// A message box under the program's title. Without an icon in `type` it gets the one that suits its buttons.
FRAMEWORK_API int AfxMessageBox(const char* text, UINT type = MB_OK);
FRAMEWORK_API int AfxMessageBox(UINT textId, UINT type = MB_OK);
/// For a text with names that the code page lacks characters for.
FRAMEWORK_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);

/// Breaks every run of `text` without blanks that `fits` refuses into lines that it takes, after a backslash or a slash
/// where the line can still reach half its room: a message box breaks lines only at blanks.
FRAMEWORK_API CString BreakLongWords(std::string_view text, const std::function<bool(std::string_view)>& fits);
FRAMEWORK_API std::wstring BreakLongWords(std::wstring_view text, const std::function<bool(std::wstring_view)>& fits);

/// Call from `catch (...)` where an exception must go no further: tells the user what it says.
FRAMEWORK_API void AfxReportCurrentException() noexcept;

/// Shows the hourglass for the length of a scope.
class CWaitCursor {
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_previous); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};
