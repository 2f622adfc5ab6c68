#include "framework/MessageMap.h"

MessageMap::MessageMap(const MessageMap* base) : m_base(base) {}
MessageMap::MessageMap(MessageMap&&) noexcept = default;
MessageMap::~MessageMap() = default;

void MessageMap::Add(Entry entry)
{
    m_entries.push_back(std::move(entry));
}

const MessageMap::Entry* MessageMap::Find(Kind kind, UINT code, UINT id) const
{
    for (const Entry& entry : m_entries) {
        if (entry.code == code && entry.kind == kind && entry.firstId <= id && id <= entry.lastId)
            return &entry;
    }
    return m_base ? m_base->Find(kind, code, id) : nullptr;
}

MessageMap::Answer MessageMap::Dispatch(CCmdTarget& target, Kind kind, UINT code, const Event& event) const
{
    const Entry* entry = Find(kind, code, event.id);
    if (!entry)
        return std::nullopt;
    const CCmdTarget::InUse use(target);
    return entry->call(target, event);
}
