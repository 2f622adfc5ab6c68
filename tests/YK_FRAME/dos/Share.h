#pragma once

#include "support/Linux.h"

/// Makes each folder of the test's folder a share of the computer "server".
inline void ShareTestFolder()
{
    Linux("mkdir -p \"$WINEPREFIX/dosdevices/unc\"; ln -sfn \"$PWD\" \"$WINEPREFIX/dosdevices/unc/server\"");
}
