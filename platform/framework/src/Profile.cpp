#include "framework/WinApp.h"

void CWinApp::SetRegistryKey(const char* vendorKey)
{
    m_profileKey = CString("Software\\") + vendorKey + '\\' + m_appName;
}

CString CWinApp::ProfilePath(const char* section) const
{
    return m_profileKey + '\\' + section;
}

CRegKey CWinApp::OpenProfileSection(const char* section) const
{
    return CRegKey::Open(HKEY_CURRENT_USER, ProfilePath(section));
}

CRegKey CWinApp::CreateProfileSection(const char* section) const
{
    return CRegKey::Create(HKEY_CURRENT_USER, ProfilePath(section));
}

int CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const
{
    return static_cast<int>(OpenProfileSection(section).ReadDword(entry).value_or(defaultValue));
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) const
{
    return OpenProfileSection(section).ReadString(entry).value_or(defaultValue);
}

std::optional<Bytes> CWinApp::GetProfileBytes(const char* section, const char* entry) const
{
    return OpenProfileSection(section).ReadBinary(entry);
}

bool CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    return CreateProfileSection(section).WriteDword(entry, static_cast<DWORD>(value));
}

bool CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    return CreateProfileSection(section).WriteString(entry, value);
}

bool CWinApp::WriteProfileBytes(const char* section, const char* entry, ByteSpan value)
{
    return CreateProfileSection(section).WriteBinary(entry, value);
}

void CWinApp::DeleteProfileSection(const char* section)
{
    // A name of nothing but separators would stand for the whole profile.
    if (!CString(section).Trim("\\").IsEmpty())
        CRegKey::DeleteTree(HKEY_CURRENT_USER, ProfilePath(section));
}
