/*
 * Lets a combo box show names while the program works with numeric keys. SetKey and each entry
 * into the box fill the list anew; leaving the box, or asking for the key, turns the shown text
 * back into m_key. The derived classes supply the choices and, for sounds and semaphores, create a
 * new record for an unknown name.
 */
#include "pages/KeyCombos.h"

#include "SchedDoc.h"
#include "framework/MessageMap.h"

#include <algorithm>

const MessageMap& CKeyCombo::GetMessageMap() const
{
    // Filled whenever it is entered, the list knows what the other boxes have created, and serves the arrow keys too.
    static const MessageMap map = MessageMapFor<CKeyCombo>(CComboBox::GetMessageMap())
                                      .ReflectedControl(CBN_SETFOCUS, &CKeyCombo::FillList)
                                      .ReflectedControl(CBN_KILLFOCUS, &CKeyCombo::OnKillFocus);
    return map;
}

void CKeyCombo::SetKey(Key key)
{
    // Leaves room for the terminating zero in a buffer of MAX_PATH characters.
    LimitText(MAX_PATH - 1);
    m_key = key;
    FillList();
    SetEditSel(0, 0);
}

CKeyCombo::Key CKeyCombo::GetKey()
{
    // Enter confirms a sheet without taking the focus from the box.
    if (m_isKeyListed || GetCurSel() != kNone || !GetWindowText().IsEmpty())
        ResolveText();
    return m_key;
}

void CKeyCombo::FillList()
{
    ResetContent();
    m_isKeyListed = false;
    for (const Choice& choice : ListChoices()) {
        const int index = AddString(choice.text);
        // The key travels with its entry, so that entries with equal names can be told apart.
        SetItemData(index, static_cast<LPARAM>(choice.key));
        if (choice.key == m_key && m_key != kNoKey) {
            SetCurSel(index);
            m_isKeyListed = true;
        }
    }
    // The empty entry lets the user choose none. Its item data stays 0, which is kNoKey.
    if (GetCount() > 0)
        AddString("");
}

void CKeyCombo::OnKillFocus()
{
    // Leaving the box is enough to create a sound or semaphore for a new name, so the next box
    // that is entered can offer it.
    ResolveText();
    SetEditSel(0, 0);
}

void CKeyCombo::ResolveText()
{
    const CString text = GetWindowText();
    // Names need not be unique, so the chosen entry counts before its text does.
    if (const int chosen = GetCurSel(); chosen != kNone && GetText(chosen) == text) {
        m_key = static_cast<Key>(GetItemData(chosen));
    } else if (text.IsEmpty()) {
        m_key = kNoKey;
    } else {
        // The choices are read afresh, so a name that another box has just created is found rather
        // than created twice. The text must match exactly, and of equal names the first counts.
        const std::vector<Choice> choices = ListChoices();
        const auto found = std::ranges::find(choices, text, &Choice::text);
        m_key = found != choices.end() ? found->key : CreateChoice(text);
    }
    // From now on the text speaks for the key, so GetKey takes an empty box as none.
    m_isKeyListed = true;
}

void CSoundCombo::SetKey(int sound)
{
    CString label;
    // The label is read just to see whether the sound exists. A stale number is therefore dropped
    // at once, whereas the other boxes keep theirs until they are entered and left.
    CKeyCombo::SetKey(ReadSoundLabel(sound, label) ? sound : kNoSound);
}

std::vector<CKeyCombo::Choice> CSoundCombo::ListChoices() const
{
    std::vector<Choice> choices;
    for (const auto& [sound, label] : ListSounds(GetDoc().GetSettings().GetNextFreeSound()))
        choices.push_back({static_cast<Key>(sound), label});
    return choices;
}

CKeyCombo::Key CSoundCombo::CreateChoice(const CString& text)
{
    return GetDoc().AddSound(text);
}

std::vector<CKeyCombo::Choice> CSemaphoreCombo::ListChoices() const
{
    std::vector<Choice> choices;
    for (const SemaphorePtr& semaphore : GetDoc().GetSchedule().GetSemaphores())
        choices.push_back({semaphore->GetId(), semaphore->GetDescription()});
    return choices;
}

CKeyCombo::Key CSemaphoreCombo::CreateChoice(const CString& text)
{
    // If the semaphore cannot be stored the answer is kNoSemaphore, which equals kNoKey, and the
    // box stands for none.
    return GetDoc().GetSchedule().AddSemaphore(text);
}

// There is no CreateChoice for tasks, so a typed name that matches no task resolves to kNoKey.
std::vector<CKeyCombo::Choice> CTaskCombo::ListChoices() const
{
    std::vector<Choice> choices;
    for (const TaskPtr& task : GetDoc().GetSchedule().GetTasks())
        choices.push_back({task->GetId(), task->GetName()});
    return choices;
}
