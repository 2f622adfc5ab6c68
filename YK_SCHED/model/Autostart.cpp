#include "model/Autostart.h"

#include "framework/Path.h"
#include "framework/RegKey.h"
#include "model/CommandLine.h"

namespace {

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunValue[] = "RE Rodedudar";

} // namespace

bool SetAutostart(bool on)
{
    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kRunKey);
    if (!on)
        return key.DeleteValue(kRunValue);
    return key.WriteString(kRunValue, QuotePath(ProgramPath()) + ' ' + kHideSwitch);
}
