#pragma once

#include "frame/Api.h"
#include "framework/String.h"

/// Who carries out what was typed on the command line.
enum class DosCommandKind {
    Script,  ///< several lines, for the command interpreter
    BuiltIn, ///< cd, md, rd or a drive change, for the active pane
    Program, ///< for the shell, and for the command interpreter if the shell cannot open it
};

/// Classifies a command that has no leading blanks.
YK_FRAME_API DosCommandKind ClassifyDosCommand(const CString& command);
