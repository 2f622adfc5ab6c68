#pragma once

#include "framework/CommonDialogs.h"
#include "resources/ConfigIds.h"

/// Asks for a program's file, under the title of the dialog or page that wants it.
inline std::optional<CString> PromptForProgram(WindowRef owner)
{
    return PromptOpenFile({.owner = owner,
                           .title = owner.GetWindowText(),
                           .filter = LoadText(IDS_PROGRAM_FILTER),
                           .defaultExtension = "*.exe"});
}
