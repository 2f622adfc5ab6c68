/*
 * Reads and selects the items of list boxes, combo boxes, list views, tab controls and status bars
 * by asking each class in its own messages. The system carries list box and combo box texts
 * between processes by itself. The other controls get addresses that are valid in their own
 * process, so structures and texts pass through memory allocated there. Selecting also sends the
 * parent the notifications that a selection made by message does not bring.
 */
#include "support/Window.h"

#include "framework/Handle.h"
#include "framework/String.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Memory in a window's process: the system does not carry the messages of common controls from one to another.
class RemoteBuffer {
public:
    // The size of each half of the buffer: text first, then one structure, which must fit into
    // 2048 bytes.
    static constexpr int kTextSize = 2048;

    explicit RemoteBuffer(HWND window)
    {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        m_process.Reset(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
        m_memory =
            static_cast<char*>(VirtualAllocEx(m_process.Get(), nullptr, 2 * kTextSize, MEM_COMMIT, PAGE_READWRITE));
    }
    // Runs before the members are destroyed, so the process handle is still open here.
    ~RemoteBuffer() { VirtualFreeEx(m_process.Get(), m_memory, 0, MEM_RELEASE); }

    // An address in the other process: pass it in messages, but do not read through it here.
    char* TextAddress() const { return m_memory; }

    /// Copies a structure to the place behind the text, and answers its address.
    template <class Structure>
    LPARAM Put(const Structure& structure) const
    {
        // Overwrites the structure put there before, so send the message that uses one before
        // putting the next.
        WriteProcessMemory(m_process.Get(), m_memory + kTextSize, &structure, sizeof structure, nullptr);
        return reinterpret_cast<LPARAM>(m_memory + kTextSize);
    }

    std::string ReadText() const
    {
        // The extra byte stays zero and ends the text even when all 2048 bytes were filled.
        char text[kTextSize + 1] = "";
        ReadProcessMemory(m_process.Get(), m_memory, text, kTextSize, nullptr);
        return text;
    }

private:
    UniqueKernelObject m_process;
    char* m_memory;
};

std::string ListText(const Window& list, UINT lengthMessage, UINT textMessage, int index)
{
    const LRESULT length = list.Send(lengthMessage, index);
    // Covers an empty text as well as the -1 that answers a bad index.
    if (length <= 0)
        return {};
    // Wine answers with wide characters from another process, whichever kind is asked for.
    std::wstring text(length + 1, L'\0');
    SendMessageW(list, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
    return ToAnsi(text.c_str()).Str();
}

} // namespace

int Window::ItemCount() const
{
    if (Is(WC_COMBOBOX))
        return Send(CB_GETCOUNT);
    if (Is(WC_LISTVIEW))
        return Send(LVM_GETITEMCOUNT);
    if (Is(WC_TABCONTROL))
        return Send(TCM_GETITEMCOUNT);
    // With no room offered for the parts' edges, this message just answers how many parts there
    // are.
    if (Is(STATUSCLASSNAME))
        return Send(SB_GETPARTS);
    // Whatever is none of the classes above is taken for a list box.
    return Send(LB_GETCOUNT);
}

std::string Window::ItemText(int index, int column) const
{
    if (Is(WC_COMBOBOX))
        return ListText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
    if (!Is(WC_LISTVIEW) && !Is(WC_TABCONTROL) && !Is(STATUSCLASSNAME))
        return ListText(*this, LB_GETTEXTLEN, LB_GETTEXT, index);

    // Freshly allocated memory is zeroed, so if the control writes nothing the text reads as
    // empty.
    const RemoteBuffer buffer(m_handle);
    char* const text = buffer.TextAddress();
    constexpr int kSize = RemoteBuffer::kTextSize;
    if (Is(WC_LISTVIEW))
        Send(LVM_GETITEMTEXT, index, buffer.Put(LVITEM{.iSubItem = column, .pszText = text, .cchTextMax = kSize}));
    else if (Is(WC_TABCONTROL))
        Send(TCM_GETITEM, index, buffer.Put(TCITEM{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = kSize}));
    else
        Send(SB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return buffer.ReadText();
}

std::vector<std::string> Window::Items(int column) const
{
    std::vector<std::string> items;
    for (int index = 0, count = ItemCount(); index < count; ++index)
        items.push_back(ItemText(index, column));
    return items;
}

int Window::Selection() const
{
    // The search starts before the first item, so among several selected items the first is
    // answered.
    if (Is(WC_LISTVIEW))
        return Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED);
    return Send(Is(WC_COMBOBOX) ? CB_GETCURSEL : LB_GETCURSEL);
}

void Window::Select(int index) const
{
    RequireUsable();
    // With 3 items, 0 to 2 pass. An index of -1 must not get through: a combo box would clear its
    // selection and a list view would apply the change to all items.
    if (index < 0 || index >= ItemCount())
        throw std::runtime_error("Control " + std::to_string(Id()) + " has no item " + std::to_string(index));

    if (Is(WC_COMBOBOX)) {
        // Setting the selection by message tells the parent nothing, hence the two notifications.
        Send(CB_SETCURSEL, index);
        NotifyParent(CBN_SELENDOK);
        NotifyParent(CBN_SELCHANGE);
    } else if (Is(WC_LISTVIEW)) {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        const RemoteBuffer buffer(m_handle);
        // Item -1 means all items. Without this, a list that allows several selected items would
        // keep the earlier ones.
        Send(LVM_SETITEMSTATE, -1, buffer.Put(LVITEM{.state = 0, .stateMask = LVIS_SELECTED}));
        Send(LVM_SETITEMSTATE, index, buffer.Put(LVITEM{.state = kChosen, .stateMask = kChosen}));
    } else {
        // LB_SETCURSEL works only for lists with a single selection. The others are cleared first,
        // again with -1 for all, and then get the one item.
        if (GetWindowLong(m_handle, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            Send(LB_SETSEL, FALSE, -1);
            Send(LB_SETSEL, TRUE, index);
        } else {
            Send(LB_SETCURSEL, index);
        }
        NotifyParent(LBN_SELCHANGE);
    }
}

void Window::Select(std::string_view text) const
{
    const std::vector<std::string> items = Items();
    // The whole text must match, case included, and the first of several equal items is taken. In
    // a list view only the first column is compared.
    const auto found = std::ranges::find(items, text);
    if (found == items.end())
        throw std::runtime_error("Control " + std::to_string(Id()) + " has no item \"" + std::string(text) + '"');
    Select(static_cast<int>(found - items.begin()));
}
