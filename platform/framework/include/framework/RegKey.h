#pragma once

#include "framework/Api.h"
#include "framework/Bytes.h"
#include "framework/Handle.h"
#include "framework/String.h"

#include <optional>
#include <vector>

/// An open registry key. A key that could not be opened is false, has no values and refuses every change. Each failure
/// leaves its reason as the thread's last error. A null or empty value name means the key's default value.
class FRAMEWORK_API CRegKey {
public:
    CRegKey() = default;

    static CRegKey Open(HKEY parent, const char* path, REGSAM access = KEY_READ);
    /// Opens a key, creating it and its parents where they are missing.
    static CRegKey Create(HKEY parent, const char* path, REGSAM access = KEY_READ | KEY_WRITE);
    /// Deletes a key with all that is below it; true also when it was not there. An empty path is refused.
    static bool DeleteTree(HKEY parent, const char* path);

    explicit operator bool() const { return static_cast<bool>(m_key); }
    HKEY Get() const { return m_key.Get(); }

    // Nothing when the value is missing or of another type. Environment variables in a text are not expanded.
    std::optional<CString> ReadString(const char* name) const;
    std::optional<DWORD> ReadDword(const char* name) const;
    std::optional<Bytes> ReadBinary(const char* name) const;

    /// The value's REG_ type; nothing when it is missing.
    std::optional<DWORD> GetValueType(const char* name) const;

    bool WriteString(const char* name, const char* value, DWORD type = REG_SZ) const;
    bool WriteDword(const char* name, DWORD value) const;
    bool WriteBinary(const char* name, ByteSpan value) const;

    /// True also when the value was not there.
    bool DeleteValue(const char* name) const;
    bool DeleteTree(const char* path) const { return DeleteTree(Get(), path); }

    std::vector<CString> GetValueNames() const;
    std::vector<CString> GetSubKeyNames() const;

private:
    std::optional<Bytes> Read(const char* name, std::initializer_list<DWORD> types) const;
    bool Write(const char* name, DWORD type, ByteSpan data) const;

    UniqueKey m_key;
};
