#pragma once

#include "PanelApi.h"
#include "framework/String.h"

/// The command line of an association, taken apart.
struct YK_PANEL_API OpenCommand {
    /// Also finds the end of a program that has blanks in its path and no quotes round it.
    static OpenCommand Parse(const CString& command);

    /// The command as it is stored: with the program's extension, and with its path and the file's "%1" in quotes.
    CString Complete() const;
    /// The program's file name up to its first dot; empty if it has none.
    CString GetProgramName() const;

    /// Without quotes.
    CString program;
    CString arguments;
};

/// Replaces each %NAME% that the environment knows.
CString ExpandVariables(const CString& text);
