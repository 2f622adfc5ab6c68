#include "model/CommandLine.h"

#include "framework/Path.h"

#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include <algorithm>
#include <functional>

namespace {

using Microsoft::WRL::ComPtr;

constexpr char kQuote = '"';
constexpr char kNotInFileNames[] = ":*?\"<>|";
constexpr char kDefaultExtension[] = ".exe";
constexpr const char* kProgramExtensions[] = {".exe", ".com", ".bat", ".cmd"};
/// FindExecutable answers an error code up to this.
constexpr INT_PTR kLastShellError = 32;

class ComScope {
public:
    ComScope() : m_result(CoInitialize(nullptr)) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }

private:
    HRESULT m_result;
};

struct Shortcut {
    char target[MAX_PATH] = "";
    char arguments[INFOTIPSIZE] = "";
    char folder[MAX_PATH] = "";
};

bool HasExtension(const CString& path, const char* extension)
{
    return EqualsNoCase(PathFindExtensionA(path), extension);
}

bool IsProgram(const CString& path)
{
    return std::ranges::any_of(kProgramExtensions, [&](const char* each) { return HasExtension(path, each); });
}

std::optional<Shortcut> ResolveShortcut(const CString& path)
{
    if (!HasExtension(path, ".lnk"))
        return std::nullopt;
    const ComScope com;
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.GetAddressOf()))) ||
        FAILED(link.As(&file)) || FAILED(file->Load(ToWide(path).c_str(), STGM_READ)) ||
        FAILED(link->Resolve(nullptr, SLR_ANY_MATCH | SLR_NO_UI)))
        return std::nullopt;

    Shortcut shortcut;
    if (link->GetPath(shortcut.target, MAX_PATH, nullptr, SLGP_UNCPRIORITY) != S_OK)
        return std::nullopt;
    link->GetArguments(shortcut.arguments, INFOTIPSIZE);
    link->GetWorkingDirectory(shortcut.folder, MAX_PATH);
    return shortcut;
}

/// The shell looks into a folder by making it current, which other runs would see, so the search is made here.
CString Locate(const CString& name, const CString& folder)
{
    char path[MAX_PATH] = "";
    if (PathCombineA(path, folder, name)) {
        if (IsExistingFile(path))
            return path;
        if (CString program = CString(path) + kDefaultExtension; IsExistingFile(program))
            return program;
    }
    const DWORD length = SearchPathA(nullptr, name, kDefaultExtension, MAX_PATH, path, nullptr);
    return length > 0 && length < MAX_PATH ? CString(path) : name;
}

/// The start of an unquoted line that could be a file name.
CString GetLongestName(const CString& line)
{
    const std::string_view text = line.View().substr(0, MAX_PATH - 1);
    const std::size_t forbidden = text.find_first_of(kNotInFileNames, text.find(' '));
    return forbidden == text.npos ? text : text.substr(0, text.rfind(' ', forbidden));
}

std::optional<FoundProgram> LookUp(const CString& name, const CString& folder)
{
    // The system ignores dots and blanks at the end of a name, and would find a file "tool.exe ." without its argument.
    if (name.IsEmpty() || name.EndsWith(".") || name.GetLength() >= MAX_PATH)
        return std::nullopt;
    FoundProgram found{Locate(name, folder)};
    if (const std::optional<Shortcut> shortcut = ResolveShortcut(found.file)) {
        found.file = shortcut->target;
        found.shortcutArguments = shortcut->arguments;
        found.shortcutFolder = shortcut->folder;
    }

    char executable[MAX_PATH] = "";
    if (IsProgram(found.file) && IsExistingFile(found.file))
        found.executable = found.file;
    else if (reinterpret_cast<INT_PTR>(FindExecutableA(found.file, nullptr, executable)) > kLastShellError)
        found.executable = executable;
    else
        return std::nullopt;
    return found;
}

using LookUpName = std::function<std::optional<FoundProgram>(const CString& name, const CString& folder)>;

std::optional<ResolvedCommand> Resolve(CSchedTask& task, const CString& name, const CString& arguments,
                                       const LookUpName& lookUp)
{
    const std::optional<FoundProgram> found = lookUp(name, task.GetWorkingFolder());
    if (!found)
        return std::nullopt;
    ResolvedCommand command{found->file, found->executable, arguments};
    if (!found->shortcutArguments.IsEmpty())
        command.arguments = CString(' ') + found->shortcutArguments + arguments;
    if (!found->shortcutFolder.IsEmpty()) {
        const auto lock = task.Lock();
        if (task.GetFolder().IsEmpty())
            task.SetFolder(found->shortcutFolder);
    }
    return command;
}

std::optional<ResolvedCommand> Resolve(CSchedTask& task, const LookUpName& lookUp)
{
    const CString line = task.GetScript();
    if (line[0] == kQuote) {
        const int closing = line.Find(kQuote, 1);
        const int end = closing == CString::kNotFound ? line.GetLength() : closing;
        return Resolve(task, line.Mid(1, end - 1), line.Mid(end + 1), lookUp);
    }
    for (CString name = GetLongestName(line); !name.IsEmpty(); name = name.Left(name.ReverseFind(' '))) {
        name.TrimRight();
        if (auto command = Resolve(task, name, line.Mid(name.GetLength()), lookUp))
            return command;
    }
    return std::nullopt;
}

UniqueKernelObject StartProcess(const CString& commandLine, const CString& folder)
{
    STARTUPINFOA startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWDEFAULT};
    PROCESS_INFORMATION process{};
    std::string writableLine = commandLine.Str();
    if (!CreateProcessA(nullptr, writableLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, folder,
                        &startup, &process))
        return {};
    CloseHandle(process.hThread);
    return UniqueKernelObject(process.hProcess);
}

} // namespace

CString QuotePath(const CString& path)
{
    return path.Find(' ') == CString::kNotFound ? path : kQuote + path + kQuote;
}

std::optional<ResolvedCommand> GetExecutable(CSchedTask& task)
{
    return Resolve(task, LookUp);
}

std::optional<ResolvedCommand> GetExecutable(CSchedTask& task, CProgramLookup& lookup)
{
    return Resolve(task, [&](const CString& name, const CString& folder) { return lookup.Find(name, folder); });
}

std::optional<FoundProgram> CProgramLookup::Find(const CString& name, const CString& folder)
{
    const std::string key = ToUpper(folder.View()).Str() + '|' + ToUpper(name.View()).Str();
    const auto known = m_found.find(key);
    return known != m_found.end() ? known->second : m_found.emplace(key, LookUp(name, folder)).first->second;
}

UniqueKernelObject StartCommand(const CString& commandLine, const std::optional<ResolvedCommand>& resolved,
                                const CString& folder)
{
    if (!resolved)
        return StartProcess(commandLine, folder);
    const CString line = QuotePath(resolved->file) + resolved->arguments;
    UniqueKernelObject process = StartProcess(line, folder);
    if (!process && resolved->executable != resolved->file)
        process = StartProcess(QuotePath(resolved->executable) + ' ' + line, folder);
    return process;
}
