#pragma once

#include "model/SchedTask.h"

#include <map>
#include <optional>
#include <string>

/// What a task's command line starts.
struct ResolvedCommand {
    /// The program or document that the line names, without quotes; for a shortcut, its target.
    CString file;
    /// The program that opens the file: the file itself if it is a program.
    CString executable;
    /// The rest of the line, with its leading blank; a shortcut's own arguments come first.
    CString arguments;
};

/// What one program name stands for in one folder.
struct FoundProgram {
    /// The file that the name names; for a shortcut, its target.
    CString file;
    /// The program that opens the file.
    CString executable;
    /// A shortcut's own arguments and working folder; empty for other files.
    CString shortcutArguments;
    CString shortcutFolder;
};

/// Remembers what each program name stands for, so that lists of many tasks of few programs look each name up once.
/// It belongs to one thread. What it has found stays until Clear, so it serves what is shown, not what is run.
class CProgramLookup {
public:
    std::optional<FoundProgram> Find(const CString& name, const CString& folder);
    void Clear() { m_found.clear(); }

private:
    std::map<std::string, std::optional<FoundProgram>> m_found;
};

/// The path, in quotes if it holds a blank.
CString QuotePath(const CString& path);

/// Finds the program of a task's command line, in its working folder first. Without quotes, the longest run of words
/// that names a file counts. A task without a folder takes over that of its shortcut.
std::optional<ResolvedCommand> GetExecutable(CSchedTask& task);
/// The same with names that `lookup` may have found before.
std::optional<ResolvedCommand> GetExecutable(CSchedTask& task, CProgramLookup& lookup);

/// Starts the task's command line in `folder` and answers the process, or nothing.
UniqueKernelObject StartCommand(const CString& commandLine, const std::optional<ResolvedCommand>& resolved,
                                const CString& folder);
