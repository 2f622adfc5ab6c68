#pragma once

#include "framework/Win32.h"

#include <string>
#include <vector>

/// The labels of every dialog template in `module` whose underline, drawn in the dialog's font as the system draws a
/// label, does not lie under the letter after the "&": "dialog 30513: Command &line:". Wine draws some fonts narrower
/// than it measures them, which moves the underline of a letter deep in a label onto a later one.
std::vector<std::string> MisplacedUnderlines(HMODULE module);
