#pragma once

#include <string>
#include <string_view>

// The Linux side of the sandbox: outside judges (zip, unzip, mtools, gs), and fixtures that Wine makes slowly or not
// at all. Scripts are bash scripts, in UTF-8, and start in the test's folder. Paths are as in Files.h.

struct LinuxResult {
    int status = 0;
    std::string output; ///< standard output and standard error
};

LinuxResult RunLinux(std::string_view script);
/// Answers the output of a script that must succeed in every command; throws otherwise.
std::string Linux(std::string_view script);

/// The Linux name of a file or folder, whose parent must exist.
std::string LinuxPath(std::string_view path);

/// A symbolic link. One to a folder looks like a junction to Windows programs.
void MakeSymlink(std::string_view link, std::string_view target);

/// A Linux program, such as socat, that runs in the background for as long as this object lives.
class LinuxProcess {
public:
    explicit LinuxProcess(std::string_view command);
    LinuxProcess(const LinuxProcess&) = delete;
    LinuxProcess& operator=(const LinuxProcess&) = delete;
    ~LinuxProcess();

private:
    std::string m_id;
};

/// A drive letter for a folder, for as long as this object lives: a drive that is small enough to scan.
class TestDrive {
public:
    /// Makes the folder if need be.
    explicit TestDrive(char letter, std::string_view folder = "");
    TestDrive(const TestDrive&) = delete;
    TestDrive& operator=(const TestDrive&) = delete;
    ~TestDrive();

    /// "D:\" and `path`.
    std::string Path(std::string_view path = "") const;

private:
    std::string Link() const;

    char m_letter;
};
