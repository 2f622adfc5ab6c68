#include "model/Autostart.h"

#include "framework/Path.h"
#include "framework/RegKey.h"
#include "model/CommandLine.h"
#include "model/SchedStore.h"

namespace {

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunValue[] = "RE Rodedudar";

} // namespace

bool SetAutostart(bool on)
{
    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kRunKey);
    if (!on)
        return key.DeleteValue(kRunValue);
    return WriteRegString(key, kRunValue, QuotePath(ProgramPath()) + ' ' + kHideSwitch);
}
