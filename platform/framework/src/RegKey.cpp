#include "framework/RegKey.h"

namespace {

constexpr DWORD kFirstValueSize = 256;
constexpr DWORD kMaxNameSize = 2 * 16384;

bool Succeeded(LSTATUS status)
{
    ::SetLastError(status);
    return status == ERROR_SUCCESS;
}

bool Deleted(LSTATUS status)
{
    return Succeeded(status) || status == ERROR_FILE_NOT_FOUND;
}

/// Collects names from RegEnumValue or RegEnumKeyEx, whose parameters match as far as they are used here.
template <class Enumerator>
std::vector<CString> EnumerateNames(HKEY key, Enumerator enumerate)
{
    std::vector<CString> names;
    std::string buffer(kMaxNameSize, '\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = kMaxNameSize;
        if (!Succeeded(enumerate(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr)))
            return names;
        names.emplace_back(buffer.data(), length);
    }
}

} // namespace

CRegKey CRegKey::Open(HKEY parent, const char* path, REGSAM access)
{
    CRegKey key;
    if (HKEY handle; Succeeded(::RegOpenKeyExA(parent, path, 0, access, &handle)))
        key.m_key.Reset(handle);
    return key;
}

CRegKey CRegKey::Create(HKEY parent, const char* path, REGSAM access)
{
    CRegKey key;
    if (HKEY handle; Succeeded(
            ::RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &handle, nullptr)))
        key.m_key.Reset(handle);
    return key;
}

bool CRegKey::DeleteTree(HKEY parent, const char* path)
{
    // Given no name, the system would empty the parent.
    if (TextView(path).find_first_not_of('\\') == std::string_view::npos)
        return Succeeded(ERROR_INVALID_PARAMETER);
    return Deleted(::RegDeleteTreeA(parent, path));
}

std::optional<Bytes> CRegKey::Read(const char* name, std::initializer_list<DWORD> types) const
{
    Bytes data;
    DWORD size = kFirstValueSize;
    DWORD type = REG_NONE;
    LSTATUS status;
    do {
        data.resize(size);
        status = ::RegQueryValueExA(Get(), name, nullptr, &type, data.data(), &size);
    } while (status == ERROR_MORE_DATA);

    if (status == ERROR_SUCCESS && std::ranges::find(types, type) == types.end())
        status = ERROR_UNSUPPORTED_TYPE;
    if (!Succeeded(status))
        return std::nullopt;
    data.resize(size);
    return data;
}

std::optional<CString> CRegKey::ReadString(const char* name) const
{
    const std::optional<Bytes> data = Read(name, {REG_SZ, REG_EXPAND_SZ});
    if (!data)
        return std::nullopt;
    return ByteReader(*data).ReadText(data->size());
}

std::optional<DWORD> CRegKey::ReadDword(const char* name) const
{
    const std::optional<Bytes> data = Read(name, {REG_DWORD});
    if (!data || data->size() != sizeof(DWORD))
        return std::nullopt;
    return ByteReader(*data).ReadU32();
}

std::optional<Bytes> CRegKey::ReadBinary(const char* name) const
{
    return Read(name, {REG_BINARY});
}

std::optional<DWORD> CRegKey::GetValueType(const char* name) const
{
    DWORD type = REG_NONE;
    if (!Succeeded(::RegQueryValueExA(Get(), name, nullptr, &type, nullptr, nullptr)))
        return std::nullopt;
    return type;
}

bool CRegKey::Write(const char* name, DWORD type, ByteSpan data) const
{
    return Succeeded(::RegSetValueExA(Get(), name, 0, type, data.data(), static_cast<DWORD>(data.size())));
}

bool CRegKey::WriteString(const char* name, const char* value, DWORD type) const
{
    return Write(name, type, AsBytes(CString(value) + '\0'));
}

bool CRegKey::WriteDword(const char* name, DWORD value) const
{
    Bytes data;
    ByteWriter(data).WriteU32(value);
    return Write(name, REG_DWORD, data);
}

bool CRegKey::WriteBinary(const char* name, ByteSpan value) const
{
    return Write(name, REG_BINARY, value);
}

bool CRegKey::DeleteValue(const char* name) const
{
    return Deleted(::RegDeleteValueA(Get(), name));
}

std::vector<CString> CRegKey::GetValueNames() const
{
    return EnumerateNames(Get(), ::RegEnumValueA);
}

std::vector<CString> CRegKey::GetSubKeyNames() const
{
    return EnumerateNames(Get(), ::RegEnumKeyExA);
}
