/*
 * Ends the test program with a report when it crashes, aborts or runs past its deadline. A second
 * thread polls the deadline and answers message boxes, because the test thread may be blocked;
 * crashes and aborts come in through handlers on the thread that caused them. Each of these paths
 * prints the reason, then a stack turned into function names by Linux tools, and then terminates
 * the process.
 */
#include "support/Watchdog.h"

#include "framework/Path.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Linux.h"

#include "framework/Handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <span>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

// Written by the test thread and read by the watching one, hence atomic. At its first value
// nothing can run out of time before a test sets a limit.
std::atomic<Clock::time_point> deadline = Clock::time_point::max();

/// The file of the module that holds `address`, and the module's place in memory.
std::pair<std::string, const char*> ModuleAt(const void* address)
{
    // Stays null, with an empty path, when no module holds the address.
    HMODULE module = nullptr;
    char path[MAX_PATH] = "";
    if (GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<const char*>(address), &module))
        GetModuleFileName(module, path, sizeof path);
    return {path, reinterpret_cast<const char*>(module)};
}

bool IsOurs(const void* address)
{
    // Our code is whatever was loaded from the program's own folder or below it; system libraries
    // lie elsewhere.
    return ModuleAt(address).first.starts_with(ProgramPath(""));
}

/// Function, file and line of each address that lies in our own code; the library of any other.
std::string DescribeAddresses(std::span<void* const> addresses)
{
    constexpr ptrdiff_t kTextSectionStart = 0x1000;
    constexpr const char* kProcessor = sizeof(void*) == 8 ? "x86_64" : "i686";
    // Collects one shell command for each address that has a module. The leading ':' keeps the
    // braces valid shell when there is none.
    std::ostringstream script;
    for (const void* address : addresses) {
        const auto [path, base] = ModuleAt(address);
        // With -j .text, addr2line expects an offset into that section, so both the module's base
        // and the section's start come off: base + 0x1234 is passed as 234.
        if (IsOurs(address)) {
            script << kProcessor << "-w64-mingw32-addr2line -Cfipse '" << LinuxPath(path) << "' -j .text " << std::hex
                   << static_cast<const char*>(address) - base - kTextSectionStart << '\n';
        } else if (base) {
            script << "echo 'in " << path.substr(path.rfind('\\') + 1) << "'\n";
        }
    }
    // The 32-bit addr2line drops the first character of a mangled name.
    return RunLinux("{ :\n" + script.str() + "} | sed 's/^Z/_Z/' | " + kProcessor +
                    "-w64-mingw32-c++filt -n | grep -v -e '[?][?]' -e ' gtest' -e Watchdog.cpp -e 'std::_*invoke' "
                    "-e MessageMapFor | uniq | cut -c-200")
        .output;
}

std::string DescribeStack(void* faultAddress)
{
    constexpr int kDepth = 48;
    // The first place is for the fault itself, which the captured stack need not contain; the
    // callers follow it.
    void* addresses[1 + kDepth] = {faultAddress};
    const size_t count = CaptureStackBackTrace(1, kDepth, addresses + 1, nullptr);
    // A return address belongs to the line after the call.
    for (void*& address : std::span(addresses + 1, count)) {
        // The fault address is the failing instruction and no return address, so it stays as it
        // is.
        if (address != faultAddress)
            address = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(address) - 1);
    }
    return DescribeAddresses({addresses, 1 + count});
}

/// Where a thread that hangs may be: the words on its stack that point into our code, stale ones among them.
std::string DescribeStackOf(DWORD threadId)
{
    constexpr size_t kMostAddresses = 60;
    // The thread is suspended so that its registers and stack hold still, and it is not resumed.
    // Call this only when the program is about to end, as Watch does.
    const UniqueKernelObject thread(OpenThread(THREAD_ALL_ACCESS, FALSE, threadId));
    CONTEXT context{.ContextFlags = CONTEXT_CONTROL};
    SuspendThread(thread.Get());
    if (!GetThreadContext(thread.Get(), &context))
        return "";
#ifdef _WIN64
    auto* word = reinterpret_cast<void**>(context.Rsp);
#else
    auto* word = reinterpret_cast<void**>(context.Esp);
#endif
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(word, &stack, sizeof stack);
    std::vector<void*> addresses;
    // The stack grows downwards, so going up from the stack pointer meets the innermost calls
    // first. The limit therefore drops the outermost ones.
    for (const void* end = static_cast<char*>(stack.BaseAddress) + stack.RegionSize;
         word < end && addresses.size() < kMostAddresses; ++word) {
        if (IsOurs(*word))
            addresses.push_back(*word);
    }
    return DescribeAddresses(addresses);
}

void Report(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    // EndProgram does not flush the C library's buffers, so unflushed text would be lost.
    std::fflush(stdout);
}

void ReportFailure(const std::string& reason)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "Outside any test";
    Report("[  FAILED  ] " + name + ": " + reason + '\n');
}

void EndProgram()
{
    // Skips destructors and exit handlers, which could hang or crash again in a broken process.
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    std::ostringstream reason;
    if (record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION)
        reason << "undefined behaviour";
    else
        reason << "crashed with exception " << std::hex << record.ExceptionCode;
    ReportFailure(reason.str());
    Report(DescribeStack(record.ExceptionAddress));
    EndProgram();
    return EXCEPTION_CONTINUE_SEARCH;
}

/// Wine swallows a crash inside some window procedures, so a fault in our code must be caught before it is handled.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    // Both top bits must be set: an access violation, 0xC0000005, counts, while a breakpoint,
    // 0x80000003, does not.
    const bool isFault = (record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR;
    // A null address comes from a call through a null function pointer and belongs to no module.
    // Faults inside libraries are left to their own handlers, and reach OnCrash only if nobody
    // handles them.
    if (isFault && (!record.ExceptionAddress || IsOurs(record.ExceptionAddress)))
        return OnCrash(exception);
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int)
{
    ReportFailure("aborted");
    Report(DescribeStack(nullptr));
    EndProgram();
}

void Watch(std::stop_token stop, DWORD testThread)
{
    constexpr DWORD kPollMilliseconds = 15;
    // The jthread's destructor requests the stop and joins, so the end of the program waits for at
    // most about one more round.
    for (; !stop.stop_requested(); Sleep(kPollMilliseconds)) {
        AnswerMessageBoxes();
        if (Clock::now() > deadline.load()) {
            // The reason goes out before the stack is examined, so it is printed even if that step
            // gets stuck.
            ReportFailure("ran out of time. " + DescribeOpenWindows());
            Report(DescribeStackOf(testThread));
            EndProgram();
        }
    }
}

} // namespace

void SetTestTimeout(std::chrono::seconds timeout)
{
    // Replaces the earlier deadline instead of adding to it.
    deadline = Clock::now() + timeout;
}

// Must be constructed on the thread that runs the tests, because its id is what Watch later
// examines.
Watchdog::Watchdog() : m_thread(Watch, GetCurrentThreadId())
{
    // TRUE puts this handler ahead of the other vectored ones; all of those run before handlers on
    // the stack.
    AddVectoredExceptionHandler(TRUE, OnFirstChance);
    SetUnhandledExceptionFilter(OnCrash);
    std::signal(SIGABRT, OnAbort);
}
