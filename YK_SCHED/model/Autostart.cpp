#include "model/Autostart.h"

#include "framework/RegKey.h"
#include "model/CommandLine.h"

namespace {

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunValue[] = "RE Rodedudar";

} // namespace

CString GetProgramPath()
{
    CString path;
    GetModuleFileNameA(nullptr, path.GetBuffer(MAX_PATH), MAX_PATH);
    path.ReleaseBuffer();
    return path;
}

bool SetAutostart(bool on)
{
    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kRunKey);
    if (!on)
        return key.DeleteValue(kRunValue);
    return key.WriteString(kRunValue, QuotePath(GetProgramPath()) + ' ' + kHideSwitch);
}
