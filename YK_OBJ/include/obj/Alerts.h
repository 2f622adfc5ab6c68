#pragma once

#include "framework/String.h"
#include "framework/Win32.h"
#include "obj/Api.h"

class CUnknownObject;
class CYkPathNode;

/// Explains the thread's last error as a failure on `object`, and leaves that error as it was.
/// Answers IDRETRY when the user wants another try, else IDCANCEL or IDOK. Shows nothing and answers IDOK when
/// there is no error, or when the object ignores errors or has no full name.
YK_OBJ_API int FileError(CUnknownObject* object);
/// The sentence with which FileError explains an error.
YK_OBJ_API CString ErrorText(DWORD error);
/// The same, but the explanation follows a text of ours, `textId`, a format for the object's full name and `argument`.
/// With no error to explain, it says that the operation could not be completed.
YK_OBJ_API int FileError(CUnknownObject* object, UINT textId, const char* argument);

/// Shows a string resource, as a format for `argument` if there is one, and answers the button chosen.
YK_OBJ_API int FileAlert(UINT stringId, const char* argument = nullptr, UINT style = MB_OK | MB_ICONEXCLAMATION);

/// For a file that no program can open where it is, inside an archive or a disk image or on the linked PC: says that
/// it must be copied out first and answers true.
YK_OBJ_API bool RefuseFileOffDisk(const CUnknownObject& file);

/// Opens the file as an archive or a disk image, or says why it cannot be read as one and answers false.
YK_OBJ_API bool MakeContainerOrTell(CYkPathNode& file);

/// Says that drive `*letter` cannot be read and asks for another. On IDOK `*letter` is what was typed, NUL for nothing.
YK_OBJ_API int DiskAlert(char* letter);
