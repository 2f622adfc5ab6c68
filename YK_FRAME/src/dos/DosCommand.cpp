#include "frame/DosCommand.h"

namespace {

bool IsDirectoryCommand(const CString& command)
{
    const CString verb = ToLower(command.Left(2));
    const char next = command[2];
    return (verb == "cd" || verb == "md" || verb == "rd") && (next == ' ' || next == '.' || next == '\\');
}

bool IsDriveChange(const CString& command)
{
    const CString afterLetter = command.Mid(1);
    return afterLetter == ":" || afterLetter == ":\\";
}

} // namespace

DosCommandKind ClassifyDosCommand(const CString& command)
{
    if (command.Find("\r\n") != CString::kNotFound)
        return DosCommandKind::Script;
    return IsDirectoryCommand(command) || IsDriveChange(command) ? DosCommandKind::BuiltIn : DosCommandKind::Program;
}
