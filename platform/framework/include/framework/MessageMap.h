#pragma once

#include "framework/CmdTarget.h"
#include "framework/MessageArguments.h"

#include <climits>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// The handlers of one class, chained to those of its base class. Made by `MessageMapFor`.
class FRAMEWORK_API MessageMap {
public:
    enum class Kind { Message, Command, Update, Notify, ReflectedMessage, ReflectedCommand, ReflectedNotify };

    /// What handlers' arguments are taken from.
    struct Event {
        UINT id = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        CCmdUI* ui = nullptr;
        NMHDR* header = nullptr;
    };

    /// A handler's answer; none when it passed the event on.
    using Answer = std::optional<LRESULT>;

    struct Entry {
        Kind kind;
        UINT code; ///< the message, or the notification code
        UINT firstId;
        UINT lastId;
        std::function<Answer(CCmdTarget&, const Event&)> call;
    };

    explicit MessageMap(const MessageMap* base = nullptr);
    MessageMap(MessageMap&&) noexcept;
    ~MessageMap();

    void Add(Entry entry);
    /// The entry of the most derived class that has one.
    const Entry* Find(Kind kind, UINT code, UINT id) const;
    /// Calls that entry's handler on `target`, which must be of this map's class.
    Answer Dispatch(CCmdTarget& target, Kind kind, UINT code, const Event& event) const;

private:
    const MessageMap* m_base;
    std::vector<Entry> m_entries;
};

/// Builds the message map of class `T`, with every handler checked by the compiler:
///
///     const MessageMap& CClock::GetMessageMap() const
///     {
///         static const MessageMap map = MessageMapFor<CClock>(CWnd::GetMessageMap())
///                                           .On<WM_SIZE>(&CClock::OnSize)
///                                           .Command(ID_RESET, &CClock::OnReset)
///                                           .Update(ID_RESET, &CClock::OnUpdateReset);
///         return map;
///     }
///
/// A handler is a member of `T` or of a base, or a lambda that takes `T&` first. It takes all the arguments on offer
/// or none. A handler replaces the default processing; it calls its base's handler or `Default()` when it wants that.
template <class T>
class MessageMapFor {
public:
    explicit MessageMapFor(const MessageMap& base) : m_map(&base) {}

    operator MessageMap() { return std::move(m_map); }

    /// A window message, with the arguments listed in MessageArguments.h. What the handler returns (nothing, a
    /// number, a bool or a handle) is the message's result.
    template <UINT Message, class Handler>
    MessageMapFor& On(Handler handler)
    {
        return Add(Kind::Message, Message, 0, UINT_MAX, Unpacking<Message>(handler));
    }

    /// A private or registered message: (WPARAM, LPARAM).
    template <class Handler>
    MessageMapFor& On(UINT message, Handler handler)
    {
        return Add(Kind::Message, message, 0, UINT_MAX, Unpacking<WM_USER>(handler));
    }

    /// A menu item, key or button click: (UINT id). A handler that returns false passes the command on.
    template <class Handler>
    MessageMapFor& Command(UINT id, Handler handler)
    {
        return CommandRange(id, id, handler);
    }

    template <class Handler>
    MessageMapFor& CommandRange(UINT firstId, UINT lastId, Handler handler)
    {
        return Add(Kind::Command, 0, firstId, lastId, Commanding(handler));
    }

    /// A control's WM_COMMAND notification, such as EN_CHANGE: (UINT id).
    template <class Handler>
    MessageMapFor& Control(UINT code, UINT id, Handler handler)
    {
        return Add(Kind::Command, code, id, id, Commanding(handler));
    }

    /// The state of a command in menus and bars: (CCmdUI&).
    template <class Handler>
    MessageMapFor& Update(UINT id, Handler handler)
    {
        return UpdateRange(id, id, handler);
    }

    template <class Handler>
    MessageMapFor& UpdateRange(UINT firstId, UINT lastId, Handler handler)
    {
        return Add(Kind::Update, 0, firstId, lastId, [handler](CCmdTarget& target, const Event& event) -> Answer {
            std::invoke(handler, static_cast<T&>(target), *event.ui);
            return 0;
        });
    }

    /// A control's WM_NOTIFY: (Data&), where `Data` is the structure that goes with the code.
    template <class Data = NMHDR, class Handler>
    MessageMapFor& Notify(UINT code, UINT id, Handler handler)
    {
        return Add(Kind::Notify, code, id, id, Notifying<Data>(handler));
    }

    /// In a control's own map: a message about it that its parent left unhandled (WM_DRAWITEM, WM_MEASUREITEM,
    /// WM_CTLCOLOR..., WM_HSCROLL, WM_VSCROLL, WM_VKEYTOITEM, WM_CHARTOITEM).
    template <UINT Message, class Handler>
    MessageMapFor& Reflected(Handler handler)
    {
        return Add(Kind::ReflectedMessage, Message, 0, UINT_MAX, Unpacking<Message>(handler));
    }

    /// In a control's own map: its WM_COMMAND notification, which the parent gets only if the handler returns false.
    template <class Handler>
    MessageMapFor& ReflectedControl(UINT code, Handler handler)
    {
        return Add(Kind::ReflectedCommand, code, 0, UINT_MAX, Commanding(handler));
    }

    /// In a control's own map: its WM_NOTIFY, which then does not reach the parent.
    template <class Data = NMHDR, class Handler>
    MessageMapFor& ReflectedNotify(UINT code, Handler handler)
    {
        return Add(Kind::ReflectedNotify, code, 0, UINT_MAX, Notifying<Data>(handler));
    }

private:
    using Kind = MessageMap::Kind;
    using Event = MessageMap::Event;
    using Answer = MessageMap::Answer;

    MessageMapFor& Add(Kind kind, UINT code, UINT firstId, UINT lastId, decltype(MessageMap::Entry::call) call)
    {
        m_map.Add({kind, code, firstId, lastId, std::move(call)});
        return *this;
    }

    template <class Handler, class... Arguments>
    static auto Call(const Handler& handler, CCmdTarget& target, [[maybe_unused]] Arguments&... arguments)
    {
        if constexpr (std::is_invocable_v<Handler, T&, Arguments&...>) {
            return std::invoke(handler, static_cast<T&>(target), arguments...);
        } else {
            static_assert(std::is_invocable_v<Handler, T&>, "the handler's parameters do not fit the message");
            return std::invoke(handler, static_cast<T&>(target));
        }
    }

    template <class Handler, class... Arguments>
    static LRESULT ResultOf(const Handler& handler, CCmdTarget& target, Arguments&... arguments)
    {
        using Result = decltype(Call(handler, target, arguments...));
        if constexpr (std::is_void_v<Result>) {
            Call(handler, target, arguments...);
            return 0;
        } else if constexpr (std::is_pointer_v<Result>) {
            return reinterpret_cast<LRESULT>(Call(handler, target, arguments...));
        } else {
            return static_cast<LRESULT>(Call(handler, target, arguments...));
        }
    }

    template <UINT Message, class Handler>
    static auto Unpacking(Handler handler)
    {
        return [handler](CCmdTarget& target, const Event& event) -> Answer {
            auto arguments = message_arguments::Unpack<Message>(event.wParam, event.lParam);
            return std::apply([&](auto&... each) { return ResultOf(handler, target, each...); }, arguments);
        };
    }

    template <class Handler>
    static auto Commanding(Handler handler)
    {
        return [handler](CCmdTarget& target, const Event& event) -> Answer {
            constexpr bool mayPassOn = std::is_same_v<decltype(Call(handler, target, event.id)), bool>;
            const bool taken = ResultOf(handler, target, event.id) || !mayPassOn;
            return taken ? Answer(0) : std::nullopt;
        };
    }

    template <class Data, class Handler>
    static auto Notifying(Handler handler)
    {
        return [handler](CCmdTarget& target, const Event& event) -> Answer {
            return ResultOf(handler, target, *reinterpret_cast<Data*>(event.header));
        };
    }

    MessageMap m_map;
};
