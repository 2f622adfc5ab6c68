/*
 * Lets tests that run under Wine use the Linux system beneath it. RunLinux writes a script into a
 * job folder, starts bash on it and polls for the status file; Linux adds an exception for
 * failure, and the links, processes and drives are built on these two. The classes undo in their
 * destructors what their constructors set up, through RunLinux, which does not throw for a failing
 * script.
 */
#include "support/Linux.h"

#include "support/Files.h"

#include "framework/Handle.h"

#include <atomic>
#include <stdexcept>

namespace {

template <class Function>
Function* WineFunction(const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandle("kernel32"), name)));
}

std::wstring Widen(const std::string& text)
{
    // One wide character per byte is always enough room; the result is then cut to the length
    // really used.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

std::string Quote(std::string_view text)
{
    std::string quoted = "'";
    // A quote inside the text closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    for (const char character : text)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + '\'';
}

void StartShell(const std::string& scriptFile)
{
    std::string commandLine = "bash \"" + LinuxPath(scriptFile) + '"';
    STARTUPINFO startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcess("\\\\?\\unix\\bin\\bash", commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                       "C:\\TESTS\\LINUX", &startup, &process))
        throw std::runtime_error("Error " + std::to_string(GetLastError()) + ": cannot start bash");
}

} // namespace

std::string LinuxPath(std::string_view path)
{
    const std::string full = TestPath(path);
    char* name = WineFunction<char* __cdecl(const wchar_t*)>("wine_get_unix_file_name")(Widen(full).c_str());
    if (!name)
        throw std::runtime_error("No Linux name for " + full);
    // Wine allocates the name on the process heap and leaves it to the caller to free, so it is
    // copied first.
    const std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

LinuxResult RunLinux(std::string_view script)
{
    // Atomic, so that scripts started from several threads get separate job folders.
    static std::atomic<int> jobs = 0;
    const std::string job = "C:\\TESTS\\LINUX\\" + std::to_string(++jobs);
    WriteTestFile(job + "\\script", script);

    // Wine gives no handle for a Linux process, so the shell reports through files, the status last.
    StartShell(WriteTestFile(job + "\\run", "job=${0%/*}\ncd -P " + Quote(LinuxPath(MakeTestFolder(""))) + R"(
        PATH=$PATH:/usr/sbin:/sbin bash "$job/script" </dev/null &>"$job/output"
        echo $? >"$job/ending"
        mv "$job/ending" "$job/status")"));
    // The shell writes the status under another name and then renames it, so once this file exists
    // it is complete, and so is the output.
    while (!TestPathExists(job + "\\status"))
        Sleep(2);
    return {std::stoi(ReadTestFile(job + "\\status")), ReadTestFile(job + "\\output")};
}

std::string Linux(std::string_view script)
{
    // With set -e a script of several commands stops at the first that fails, instead of reporting
    // just the last one's status.
    const auto [status, output] = RunLinux("set -e; " + std::string(script));
    if (status != 0)
        throw std::runtime_error("Status " + std::to_string(status) + " from: " + std::string(script) + '\n' + output);
    return output;
}

void MakeSymlink(std::string_view link, std::string_view target)
{
    Linux("ln -s " + Quote(LinuxPath(target)) + ' ' + Quote(LinuxPath(link)));
}

// The time-out ends a program whose test has crashed.
LinuxProcess::LinuxProcess(std::string_view command)
    : m_id(Linux("timeout 600 bash -c " + Quote(command) + " &>/dev/null & echo -n $!"))
{
}

LinuxProcess::~LinuxProcess()
{
    // The command line in /proc reads as empty once the process has ended, even before its parent
    // collects it, and then the loop stops.
    RunLinux("kill " + m_id + "; while grep -q . /proc/" + m_id + "/cmdline; do sleep 0.01; done");
}

TestDrive::TestDrive(char letter, std::string_view folder) : m_letter(letter)
{
    // With -T a letter already in use makes ln fail, so the constructor throws before it touches
    // the list of drives.
    Linux("ln -sT " + Quote(LinuxPath(MakeTestFolder(folder))) + ' ' + Link());
    // The link makes the drive's paths work; this puts it on the list of drives.
    DefineDosDevice(DDD_RAW_TARGET_PATH, Path().substr(0, 2).c_str(), "\\Device\\TestDrive");
}

TestDrive::~TestDrive()
{
    DefineDosDevice(DDD_REMOVE_DEFINITION, Path().substr(0, 2).c_str(), nullptr);
    RunLinux("rm " + Link());
}

std::string TestDrive::Path(std::string_view path) const
{
    // The parentheses matter: a char added directly to a literal would move the pointer instead of
    // joining text.
    return m_letter + (":\\" + std::string(path));
}

std::string TestDrive::Link() const
{
    // Already quoted for the shell, which has to expand WINEPREFIX, so it must not go through
    // Quote. Wine names these links in lower case.
    return std::string("\"$WINEPREFIX\"/dosdevices/") + static_cast<char>(std::tolower(m_letter)) + ':';
}
