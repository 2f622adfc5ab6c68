#pragma once

#include "model/SchedTask.h"

#include <optional>

/// What a task's command line starts.
struct ResolvedCommand {
    /// The program or document that the line names, without quotes; for a shortcut, its target.
    CString file;
    /// The program that opens the file: the file itself if it is a program.
    CString executable;
    /// The rest of the line, with its leading blank; a shortcut's own arguments come first.
    CString arguments;
};

/// The path, in quotes if it holds a blank.
CString QuotePath(const CString& path);

/// Finds the program of a task's command line, in its working folder first. Without quotes, the longest run of words
/// that names a file counts. A task without a folder takes over that of its shortcut.
std::optional<ResolvedCommand> GetExecutable(CSchedTask& task);

/// Starts the task's command line in `folder` and answers the process, or nothing.
UniqueKernelObject StartCommand(const CString& commandLine, const std::optional<ResolvedCommand>& resolved,
                                const CString& folder);
