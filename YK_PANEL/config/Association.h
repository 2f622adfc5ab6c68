#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <optional>
#include <vector>

/// The link from an extension to a file type and the command that opens it, as the registry's class root holds it.
class YK_PANEL_API CAssociation {
public:
    /// What `Save` does to a file type that exists.
    enum class ExistingType { Overwrite, Keep };

    /// `extension` has its dot. A command or description that is not given is read from the registry. `typeKey` serves
    /// only an extension that has no type yet.
    explicit CAssociation(const CString& extension, const std::optional<CString>& command = {},
                          const std::optional<CString>& typeKey = {}, const std::optional<CString>& description = {});

    /// All extensions that have a key.
    static std::vector<CString> ListExtensions();

    /// Writes under the user's own classes where the class root refuses; false if those refuse too.
    bool Save(ExistingType existing) const;
    /// Deletes the extension's key. The type stays, since other extensions may use it.
    bool Delete() const;

    const CString& GetExtension() const { return m_extension; }
    const CString& GetTypeKey() const { return m_typeKey; }
    const CString& GetCommand() const { return m_command; }
    const CString& GetDescription() const { return m_description; }
    /// "NOTEPAD" for NOTEPAD.EXE; empty when the program's name has no dot.
    CString GetProgramName() const;
    bool IsSystemManaged() const { return m_systemManaged; }

private:
    CString GetCommandKey() const;

    CString m_extension;
    CString m_typeKey;
    CString m_command;
    CString m_description;
    bool m_systemManaged = false;
};
