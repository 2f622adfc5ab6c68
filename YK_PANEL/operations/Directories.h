#pragma once

#include "obj/UnknownObject.h"
#include "operations/Operation.h"

// Making and removing the directories that an operation meets.

/// Creates a directory, unless it is there. False when that failed and the user gave up.
bool CreateTargetDirectory(CUnknownObject& directory);
/// Removes an empty directory, which may be the process's current one. Says nothing, but leaves the last error.
bool RemoveSourceDirectory(CUnknownObject& directory);
/// Says why RemoveSourceDirectory has just failed.
void ReportDirectoryNotRemoved(const CUnknownObject& directory);
/// The same, but silent about the entries that it lists, which were left in it on purpose and told of already.
void ReportDirectoryNotEmptied(const CUnknownObject& directory);
/// Says that an object is left out, and lets the user go on or cancel.
StepResult AskToLeaveOut(UINT textId, const CString& name);
