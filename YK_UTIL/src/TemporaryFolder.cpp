/*
 * Asks Windows for the temporary folder; the zeroed buffer gives an empty result if nothing is
 * written.
 */
#include "util/TemporaryFolder.h"

#include "framework/Win32.h"

CString TemporaryFolder()
{
    char folder[MAX_PATH + 1] = {};
    GetTempPath(sizeof folder, folder);
    return folder;
}
