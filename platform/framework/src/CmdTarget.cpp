#include "framework/CmdTarget.h"

#include "framework/MessageMap.h"

CCmdTarget::InUse::InUse(CCmdTarget& target) : m_target(&target), m_outer(target.m_innermostUse)
{
    target.m_innermostUse = this;
}

CCmdTarget::InUse::~InUse()
{
    if (!m_target)
        return;
    m_target->m_innermostUse = m_outer;
    if (!m_outer && m_target->m_deletePending)
        m_target->DeleteThis();
}

CCmdTarget::~CCmdTarget()
{
    for (InUse* use = m_innermostUse; use; use = use->m_outer)
        use->m_target = nullptr;
}

void CCmdTarget::DeleteThis()
{
    m_deletePending = m_innermostUse != nullptr;
    if (!m_deletePending)
        delete this;
}

const MessageMap& CCmdTarget::GetMessageMap() const
{
    static const MessageMap map;
    return map;
}

bool CCmdTarget::OnCmdMsg(CommandMessage& message)
{
    const MessageMap& map = GetMessageMap();
    const auto dispatch = [&](MessageMap::Kind kind) {
        const MessageMap::Event event{.id = message.id, .ui = message.ui, .header = message.header};
        const MessageMap::Answer answer = map.Dispatch(*this, kind, message.code, event);
        message.result = answer.value_or(0);
        return answer.has_value();
    };

    switch (message.kind) {
    case CommandMessage::Kind::Execute:
        return dispatch(MessageMap::Kind::Command);
    case CommandMessage::Kind::FindHandler:
        return map.Find(MessageMap::Kind::Command, message.code, message.id) != nullptr;
    case CommandMessage::Kind::Update:
        return dispatch(MessageMap::Kind::Update);
    case CommandMessage::Kind::Notify:
        return dispatch(MessageMap::Kind::Notify);
    }
    return false;
}

CCmdUI CCmdTarget::QueryCommand(UINT id)
{
    CCmdUI ui(id);
    CommandMessage update{.kind = CommandMessage::Kind::Update, .id = id, .ui = &ui};
    OnCmdMsg(update);
    return ui;
}

CCmdUI CCmdTarget::GetCommandState(UINT id)
{
    CCmdUI ui = QueryCommand(id);
    if (!ui.Enabled()) {
        CommandMessage find{.kind = CommandMessage::Kind::FindHandler, .id = id};
        ui.Enable(OnCmdMsg(find));
    }
    return ui;
}

bool CCmdTarget::ExecuteCommand(UINT id)
{
    // Keys and posted commands arrive without a menu having been opened, so nothing has greyed them yet.
    if (!QueryCommand(id).Enabled().value_or(true))
        return true;
    CommandMessage execute{.id = id};
    return OnCmdMsg(execute);
}
