#pragma once

#include "framework/Api.h"
#include "framework/Object.h"
#include "framework/String.h"
#include "framework/Win32.h"

#include <optional>

class MessageMap;

/// How a command should look in menus and bars. An update handler fills in what it has an opinion on.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_id(id) {}

    void Enable(bool enabled = true) { m_enabled = enabled; }
    void SetCheck(bool checked = true) { m_checked = checked; }

    UINT Id() const { return m_id; }
    const std::optional<bool>& Enabled() const { return m_enabled; }
    const std::optional<bool>& Checked() const { return m_checked; }

private:
    UINT m_id;
    std::optional<bool> m_enabled;
    std::optional<bool> m_checked;
};

/// A command, or a question about one, on its way along the command route.
struct CommandMessage {
    enum class Kind {
        Execute,     ///< a menu item, key or button; `code` is the control's notification code, else 0
        FindHandler, ///< would anyone execute it? Runs nothing.
        Update,      ///< fill in `ui`
        Notify,      ///< a WM_NOTIFY in `header`, answered in `result`
    };

    Kind kind = Kind::Execute;
    UINT id = 0;
    UINT code = 0;
    CCmdUI* ui = nullptr;
    NMHDR* header = nullptr;
    LRESULT result = 0;
};

/// Anything with a message map: windows, documents and the application.
class FRAMEWORK_API CCmdTarget : public CObject {
public:
    /// Marks a target as in use by the current scope. It puts off `DeleteThis` until the scope ends, and notices when
    /// the target's owner destroys it all the same. Every handler runs under one.
    class FRAMEWORK_API InUse {
    public:
        explicit InUse(CCmdTarget& target);
        ~InUse();
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

        bool IsAlive() const { return m_target != nullptr; }

    private:
        friend CCmdTarget;
        CCmdTarget* m_target;
        InUse* m_outer;
    };

    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    ~CCmdTarget() override;

    /// Offers a command to this target's map; true when it was taken. Overrides pass it on along the route.
    virtual bool OnCmdMsg(CommandMessage& message);

    /// Asks the route's update handlers about a command.
    CCmdUI QueryCommand(UINT id);
    /// As `QueryCommand`, with `Enabled` always decided: a command that nobody handles is disabled.
    CCmdUI GetCommandState(UINT id);
    /// Routes a command unless its update handler disables it; false when nobody knows the command.
    bool ExecuteCommand(UINT id);

protected:
    /// See `MessageMapFor` for how to override it.
    virtual const MessageMap& GetMessageMap() const;

    /// For objects that own themselves: deletes this one now, or as soon as none of its handlers is running.
    void DeleteThis();

private:
    InUse* m_innermostUse = nullptr;
    bool m_deletePending = false;
};
