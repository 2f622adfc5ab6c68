/*
 * Gives each test a numbered folder and reads, writes and lists files in it. Every path goes
 * through TestPath, which puts relative ones under the current test's folder, so
 * EnterNewTestFolder moves all later calls on by raising one number. Failed system calls become
 * exceptions through Require.
 */
#include "support/Files.h"

#include "framework/Handle.h"
#include "framework/Path.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>

namespace {

std::atomic<int> testNumber = 0;

// Reads GetLastError, so it must directly follow the call that it checks.
void Require(bool done, const char* action, const std::string& path)
{
    if (!done)
        throw std::runtime_error("Error " + std::to_string(GetLastError()) + ": cannot " + action + ' ' + path);
}

std::string ParentOf(const std::string& path)
{
    // A path without a separator comes back unchanged, which is how MakeTestFolder knows that it
    // has reached the top: C:\TESTS gives C:, and C: gives C: again.
    return path.substr(0, path.find_last_of("\\/"));
}

// The folder is relative to root and either empty or closed by a backslash: with "a\" the search
// is for root\a\*.
void AddEntries(const std::string& root, const std::string& folder, std::vector<std::string>& entries)
{
    WIN32_FIND_DATA data;
    const UniqueFind find(FindFirstFile((root + '\\' + folder + '*').c_str(), &data));
    for (bool found = bool(find); found; found = FindNextFile(find.Get(), &data)) {
        const std::string name = data.cFileName;
        if (name == "." || name == "..")
            continue;
        const bool isFolder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        const std::string entry = folder + name + (isFolder ? "\\" : "");
        entries.push_back(entry);
        // A link could lead back to a folder above it, and the recursion would not end.
        if (isFolder && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            AddEntries(root, entry, entries);
    }
}

} // namespace

std::string TestFolder()
{
    return "C:\\TESTS\\T" + std::to_string(testNumber);
}

std::string TestPath(std::string_view path)
{
    if (path.empty())
        return TestFolder();
    // In test 3, "a.txt" becomes C:\TESTS\T3\a.txt, while "D:\a.txt" has its colon at index 1 and
    // stays as it is.
    const bool isFull = path.starts_with("\\\\") || path.find(':') == 1;
    return isFull ? std::string(path) : TestFolder() + '\\' + std::string(path);
}

std::string ProgramPath(std::string_view name)
{
    char program[MAX_PATH];
    GetModuleFileName(nullptr, program, sizeof program);
    return ParentOf(program) + '\\' + std::string(name);
}

std::string MakeTestFolder(std::string_view path)
{
    const std::string full = TestPath(path);
    // The closing backslash makes C: mean the root of the drive, not its current directory.
    if (!TestPathExists(full + '\\')) {
        if (const std::string parent = ParentOf(full); parent != full)
            MakeTestFolder(parent);
        // Another thread or program may have made the folder since the check, which is as good.
        Require(CreateDirectory(full.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS, "create", full);
    }
    return full;
}

std::string WriteTestFile(std::string_view path, std::string_view contents)
{
    const std::string full = TestPath(path);
    MakeTestFolder(ParentOf(full));
    const UniqueFile file(CreateFile(full.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    Require(file && WriteFile(file.Get(), contents.data(), contents.size(), &written, nullptr), "write", full);
    return full;
}

std::string ReadTestFile(std::string_view path)
{
    const std::string full = TestPath(path);
    // Sharing everything lets a test read a file that a program still holds open.
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueFile file(CreateFile(full.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    Require(bool(file), "open", full);
    std::string contents(GetFileSize(file.Get(), nullptr), '\0');
    DWORD read = 0;
    Require(ReadFile(file.Get(), contents.data(), contents.size(), &read, nullptr), "read", full);
    contents.resize(read);
    return contents;
}

bool TestPathExists(std::string_view path)
{
    return GetFileAttributes(TestPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> ListTestFolder(std::string_view path)
{
    Require(TestPathExists(path), "list", TestPath(path));
    std::vector<std::string> entries;
    AddEntries(TestPath(path), "", entries);
    std::ranges::sort(entries);
    return entries;
}

std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // Keeps the low byte of each number; the standard fixes the sequence of mt19937 for a given
    // seed.
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

void EnterNewTestFolder()
{
    ++testNumber;
    SetCurrentDirectory(MakeTestFolder("").c_str());
}
