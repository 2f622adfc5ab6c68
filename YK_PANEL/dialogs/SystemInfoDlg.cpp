/*
 * Gathers facts about the machine once, while the dialog is initialised, and writes them into its
 * controls. The free functions turn system calls into text or a text id, with a "not known" text
 * for a processor or computer name that cannot be told. ShowMemory and ShowDrivers walk tables
 * that pair a control with its source.
 */
#include "dialogs/SystemInfoDlg.h"

#include "framework/Gdi.h"
#include "framework/RegKey.h"
#include "resources/PanelDialogIds.h"
#include "util/NumberText.h"

#include <algorithm>

namespace {

UINT ProcessorNameId()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // The processor type below tells the models apart only on the Intel x86 architecture, so
    // others are answered here.
    if (system.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL)
        return IDS_NOT_KNOWN;
    switch (system.dwProcessorType) {
    case PROCESSOR_INTEL_386:
        return IDS_PROCESSOR_386;
    case PROCESSOR_INTEL_486:
        return IDS_PROCESSOR_486;
    case PROCESSOR_INTEL_PENTIUM:
        return IDS_PROCESSOR_PENTIUM;
    default:
        return IDS_NOT_KNOWN;
    }
}

CString ComputerName()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    // GetComputerName takes the size in characters with the terminating null included, which for a
    // char array equals its size in bytes.
    DWORD size = sizeof name;
    return GetComputerName(name, &size) ? CString(name) : LoadText(IDS_NOT_KNOWN);
}

CString SystemVersion()
{
    // By platform id.
    constexpr UINT kPlatforms[] = {IDS_PLATFORM_WIN32S, IDS_PLATFORM_WINDOWS, IDS_PLATFORM_NT};
    // GetVersionEx recognises the structure by its size and fails when that is not set.
    OSVERSIONINFO version{.dwOSVersionInfoSize = sizeof version};
    GetVersionEx(&version);
    // The platform id indexes the table, so an id beyond its end must be caught here; it yields an
    // empty platform name.
    const bool isKnown = version.dwPlatformId < std::size(kPlatforms);
    // On Windows 95 and its successors the high word of the build number repeats the version, so
    // only the low word is shown.
    return FormatText(IDS_VERSION_FORMAT, isKnown ? LoadText(kPlatforms[version.dwPlatformId]) : CString(),
                      version.dwMajorVersion, version.dwMinorVersion, LOWORD(version.dwBuildNumber),
                      version.szCSDVersion);
}

CString ScreenDescription()
{
    constexpr int kMaxColorBits = 24; // further bits of a pixel are no colour
    const CClientDC screen(nullptr);
    // A screen with 32 bits in one plane is capped at 24, which gives 1 << 24 = 16777216 colours.
    // The cap also keeps the shift within the range of an unsigned int.
    const int bits = std::min(screen.GetDeviceCaps(BITSPIXEL) * screen.GetDeviceCaps(PLANES), kMaxColorBits);
    return FormatText(IDS_SCREEN_FORMAT, CNumericString(screen.GetDeviceCaps(HORZRES)),
                      CNumericString(screen.GetDeviceCaps(VERTRES)), CNumericString(1u << bits));
}

} // namespace

CSystemInfoDlg::CSystemInfoDlg(HWND parent) : CYKDialog(IDD_SYSTEM_INFO, parent) {}

bool CSystemInfoDlg::OnInitDialog()
{
    SetDlgItemText(IDC_SYSTEM_COMPUTER, ComputerName());
    SetDlgItemText(IDC_SYSTEM_PROCESSOR, LoadText(ProcessorNameId()));
    SetDlgItemText(IDC_SYSTEM_VERSION, SystemVersion());
    SetDlgItemText(IDC_SYSTEM_SCREEN, ScreenDescription());
    ShowMemory();
    ShowDrivers();
    return true;
}

void CSystemInfoDlg::ShowMemory() const
{
    // GlobalMemoryStatusEx fails unless the length is set beforehand.
    MEMORYSTATUSEX memory{.dwLength = sizeof memory};
    GlobalMemoryStatusEx(&memory);
    SetDlgItemText(IDC_SYSTEM_MEMORY_LOAD, FormatText("%lu%%", memory.dwMemoryLoad));
    const std::pair<UINT, uint64_t> amounts[] = {
        {IDC_SYSTEM_TOTAL_PHYSICAL, memory.ullTotalPhys},      {IDC_SYSTEM_FREE_PHYSICAL, memory.ullAvailPhys},
        {IDC_SYSTEM_TOTAL_PAGE_FILE, memory.ullTotalPageFile}, {IDC_SYSTEM_FREE_PAGE_FILE, memory.ullAvailPageFile},
        {IDC_SYSTEM_TOTAL_VIRTUAL, memory.ullTotalVirtual},    {IDC_SYSTEM_FREE_VIRTUAL, memory.ullAvailVirtual}};
    for (const auto& [control, bytes] : amounts)
        SetDlgItemText(control, CByteString(bytes, 0));
}

void CSystemInfoDlg::ShowDrivers() const
{
    constexpr std::pair<UINT, const char*> kDriverClasses[] = {{IDC_SYSTEM_NETWORK, "Net"},
                                                               {IDC_SYSTEM_MODEM, "Modem"},
                                                               {IDC_SYSTEM_DISPLAY, "Display"},
                                                               {IDC_SYSTEM_MOUSE, "Mouse"},
                                                               {IDC_SYSTEM_KEYBOARD, "Keyboard"}};
    for (const auto& [control, driverClass] : kDriverClasses) {
        // Only the subkey 0000 of a class is read, so one driver is shown for each class even if
        // there are more.
        const CString path = FormatText("System\\CurrentControlSet\\Services\\Class\\%s\\0000", driverClass);
        const CRegKey key = CRegKey::Open(HKEY_LOCAL_MACHINE, path);
        SetDlgItemText(control, key.ReadString("DriverDesc").value_or(LoadText(IDS_NOT_KNOWN)));
    }
}
