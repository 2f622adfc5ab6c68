#include "config/ScreenSaver.h"

#include "framework/Handle.h"
#include "framework/Path.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr const char* kIniFile = "system.ini";
constexpr const char* kIniSection = "boot";
constexpr const char* kIniKey = "scrnsave.exe";
constexpr std::string_view kExtension = ".scr";
constexpr int kSecondsPerMinute = 60;

CString InSystemDirectory(const CString& fileName)
{
    return WithBackslash(SystemFolder()) + fileName;
}

std::optional<WIN32_FIND_DATA> FindFile(const char* path)
{
    WIN32_FIND_DATA file;
    return UniqueFind(FindFirstFile(path, &file)) ? std::optional(file) : std::nullopt;
}

CString WithoutExtension(const CString& fileName)
{
    return fileName.Left(fileName.GetLength() - kExtension.size());
}

/// A text that is no number counts as 0.
UINT ToSeconds(const CString& minutes)
{
    return std::clamp<long>(std::strtol(minutes, nullptr, 10), 0, INT_MAX / kSecondsPerMinute) * kSecondsPerMinute;
}

bool WriteName(const CString& name)
{
    const auto file = FindFile(ScreenSaverPath(name));
    if (!file)
        return false;
    const CString path = InSystemDirectory(*file->cAlternateFileName ? file->cAlternateFileName : file->cFileName);
    return WritePrivateProfileString(kIniSection, kIniKey, path, kIniFile);
}

} // namespace

ScreenSaverSettings ScreenSaverSettings::Read()
{
    BOOL active = FALSE;
    int seconds = 0;
    char path[MAX_PATH] = "";
    SystemParametersInfo(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    SystemParametersInfo(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
    GetPrivateProfileString(kIniSection, kIniKey, "", path, sizeof path, kIniFile);
    const auto file = FindFile(path);
    return {.active = active != FALSE,
            .minutes = FormatText("%d", seconds / kSecondsPerMinute),
            .name = file ? WithoutExtension(file->cFileName) : CString()};
}

bool ScreenSaverSettings::WriteChanges(const ScreenSaverSettings& before) const
{
    bool written = true;
    if (ToSeconds(minutes) != ToSeconds(before.minutes))
        written &= SystemParametersInfo(SPI_SETSCREENSAVETIMEOUT, ToSeconds(minutes), nullptr, SPIF_UPDATEINIFILE) != 0;
    if (active != before.active)
        written &= SystemParametersInfo(SPI_SETSCREENSAVEACTIVE, active, nullptr, SPIF_UPDATEINIFILE) != 0;
    if (!name.IsEmpty() && !EqualsNoCase(name, before.name))
        written &= WriteName(name);
    return written;
}

std::vector<CString> ListScreenSavers()
{
    std::vector<CString> names;
    WIN32_FIND_DATA file;
    const UniqueFind search(FindFirstFile(ScreenSaverPath("*"), &file));
    for (bool found = static_cast<bool>(search); found; found = FindNextFile(search.Get(), &file))
        names.push_back(WithoutExtension(file.cFileName));
    return names;
}

CString ScreenSaverPath(const CString& name)
{
    return InSystemDirectory(name + kExtension);
}
