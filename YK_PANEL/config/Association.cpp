/*
 * Reads and writes the registry's two-step link: an extension's key names a type, and the type's
 * key holds the description and, deeper down, the open command. The constructor settles all three
 * values, so that saving only writes what the object already holds. Reads ask the user's classes
 * first and then the class root. Writes go to the class root, unless the user has the key already
 * or the root refuses.
 */
#include "config/Association.h"

#include "config/OpenCommand.h"
#include "framework/RegKey.h"
#include "resources/ConfigIds.h"

#include <shlobj.h>

// Windows shows the user's classes through the class root and lets them prevail. Wine does not, so they are asked
// first here.

namespace {

constexpr const char* kUserClasses = "Software\\Classes";

CString InUserClasses(const CString& path)
{
    return FormatText("%s\\%s", kUserClasses, path);
}

CRegKey OpenUserClass(const CString& path)
{
    return CRegKey::Open(HKEY_CURRENT_USER, InUserClasses(path));
}

std::optional<CString> ReadClass(const CString& path)
{
    const auto own = OpenUserClass(path).ReadString(nullptr);
    return own ? own : CRegKey::Open(HKEY_CLASSES_ROOT, path).ReadString(nullptr);
}

bool WriteClass(const CString& path, const CString& value, DWORD type = REG_SZ)
{
    // A key that the user already has is written in place, since it would hide a new value in the
    // class root.
    if (!OpenUserClass(path) && CRegKey::Create(HKEY_CLASSES_ROOT, path).WriteString(nullptr, value, type))
        return true;
    return CRegKey::Create(HKEY_CURRENT_USER, InUserClasses(path)).WriteString(nullptr, value, type);
}

bool HasEditFlags(const CRegKey& type)
{
    // The presence of the value is what counts, not its type or its bits.
    return type.GetValueType("EditFlags").has_value();
}

void NotifyShell()
{
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

} // namespace

CAssociation::CAssociation(const CString& extension, const std::optional<CString>& command,
                           const std::optional<CString>& typeKey, const std::optional<CString>& description)
    : m_extension(extension), m_typeKey(ReadClass(extension).value_or(""))
{
    // An empty name would stand for the class root itself.
    if (m_typeKey.IsEmpty())
        m_typeKey = typeKey.value_or(FormatText(IDS_DEFAULT_TYPE_KEY, extension.Mid(1)));
    // Reads under m_typeKey, so the type must be settled by now. Mid(1) drops the dot: ".abc" puts
    // "abc" into the default description.
    m_description = (description ? description : ReadClass(m_typeKey))
                        .value_or(FormatText(IDS_DEFAULT_TYPE_DESCRIPTION, extension.Mid(1)));
    // GetCommandKey also builds on m_typeKey. A given command is completed, while one from the
    // registry is kept as it stands.
    m_command = command ? OpenCommand::Parse(*command).Complete() : ReadClass(GetCommandKey()).value_or("");
    m_systemManaged =
        HasEditFlags(OpenUserClass(m_typeKey)) || HasEditFlags(CRegKey::Open(HKEY_CLASSES_ROOT, m_typeKey));
}

std::vector<CString> CAssociation::ListExtensions()
{
    std::vector<CString> names = CRegKey::Open(HKEY_CLASSES_ROOT, "").GetSubKeyNames();
    const std::vector<CString> own = CRegKey::Open(HKEY_CURRENT_USER, kUserClasses).GetSubKeyNames();
    // The lists are joined without a check for duplicates, so an extension found in both comes up
    // twice.
    names.insert(names.end(), own.begin(), own.end());
    std::erase_if(names, [](const CString& name) { return !name.StartsWith("."); });
    return names;
}

CString CAssociation::GetCommandKey() const
{
    return m_typeKey + "\\shell\\open\\command";
}

CString CAssociation::GetProgramName() const
{
    return OpenCommand::Parse(m_command).GetProgramName();
}

bool CAssociation::Save(ExistingType existing) const
{
    const auto writeType = [&](const CString& path, const CString& value, DWORD type) {
        // A kept value counts as success, so the chain below goes on to link the extension. A type
        // whose default value is empty is written even with Keep.
        const bool kept = existing == ExistingType::Keep && !ReadClass(path).value_or("").IsEmpty();
        return kept || WriteClass(path, value, type);
    };
    // If expansion alters the command, as it does with %SystemRoot%, it holds variables and needs
    // the registry type that tells readers to expand them.
    const DWORD commandType = ExpandVariables(m_command) == m_command ? REG_SZ : REG_EXPAND_SZ;

    // The extension comes last, so that it never leads to a type that could not be written.
    const bool saved = writeType(GetCommandKey(), m_command, commandType) &&
                       writeType(m_typeKey, m_description, REG_SZ) && WriteClass(m_extension, m_typeKey);
    NotifyShell();
    return saved;
}

bool CAssociation::Delete() const
{
    // Deletes from one place only: the user's key if there is one, otherwise the class root's.
    const bool deleted = OpenUserClass(m_extension) ? CRegKey::DeleteTree(HKEY_CURRENT_USER, InUserClasses(m_extension))
                                                    : CRegKey::DeleteTree(HKEY_CLASSES_ROOT, m_extension);
    NotifyShell();
    return deleted;
}
