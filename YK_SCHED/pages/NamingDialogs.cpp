#include "pages/NamingDialogs.h"

#include "SchedMessageBox.h"
#include "res/PageIds.h"

void CNamingDlg::OnOK()
{
    const std::optional<Refusal> refusal = Store();
    if (!refusal) {
        EndDialog(IDOK);
        return;
    }
    SchedMessageBox(refusal->reason, MB_OK | MB_ICONINFORMATION);
    GotoDlgCtrl(GetDlgItem(refusal->controlId));
}

void CNamingDlg::ShowText(UINT id, const CString& text) const
{
    GetDlgItem(id).SendMessage(EM_LIMITTEXT, kMaxTypedLength);
    SetDlgItemText(id, text);
}

CSemaphoreDlg::CSemaphoreDlg(CSchedule& schedule, SemaphorePtr semaphore)
    : CNamingDlg(IDD_SEMAPHORE), m_schedule(schedule), m_semaphore(std::move(semaphore))
{
}

bool CSemaphoreDlg::OnInitDialog()
{
    ShowText(IDC_SEMAPHORE_DESCRIPTION, m_semaphore ? m_semaphore->GetDescription() : CString());
    ShowText(IDC_EXTERNAL_NAME, m_semaphore ? m_semaphore->GetExternalName() : CString());
    return true;
}

std::optional<CNamingDlg::Refusal> CSemaphoreDlg::Store()
{
    const CString description = GetTypedText(IDC_SEMAPHORE_DESCRIPTION);
    const CString name = GetTypedText(IDC_EXTERNAL_NAME);
    if (description.IsEmpty())
        return Refusal{IDC_SEMAPHORE_DESCRIPTION, LoadText(IDS_DESCRIPTION_MISSING)};
    if (std::optional<Refusal> clash = FindClash(description, name))
        return clash;

    const Refusal badName{IDC_EXTERNAL_NAME, LoadText(IDS_EXTERNAL_NAME_INCORRECT)};
    const Refusal notStored{IDC_SEMAPHORE_DESCRIPTION, LoadText(IDS_CANNOT_STORE_CHANGE)};
    if (!m_semaphore) {
        // Without an external name, a new semaphore makes one up.
        if (m_schedule.AddSemaphore(description, name.IsEmpty() ? nullptr : name.GetString()) == kNoSemaphore)
            return name.IsEmpty() ? notStored : badName;
        return std::nullopt;
    }
    if (name != m_semaphore->GetExternalName() && (name.IsEmpty() || !m_semaphore->SetExternalName(name)))
        return badName;
    if (!m_semaphore->SetDescription(description))
        return notStored;
    return std::nullopt;
}

std::optional<CNamingDlg::Refusal> CSemaphoreDlg::FindClash(const CString& description,
                                                            const CString& externalName) const
{
    for (const SemaphorePtr& other : m_schedule.GetSemaphores()) {
        if (other == m_semaphore)
            continue;
        if (other->GetDescription() == description)
            return Refusal{IDC_SEMAPHORE_DESCRIPTION, LoadText(IDS_DESCRIPTION_IN_USE)};
        if (other->GetExternalName() != externalName)
            continue;
        if (const TaskPtr user = m_schedule.FindUserOfSemaphore(other->GetId()))
            return Refusal{IDC_EXTERNAL_NAME, FormatText(IDS_EXTERNAL_NAME_OF_TASK, user->GetName())};
        return Refusal{IDC_EXTERNAL_NAME, FormatText(IDS_EXTERNAL_NAME_OF_SEMAPHORE, other->GetDescription())};
    }
    return std::nullopt;
}

CSoundDlg::CSoundDlg(CSchedDoc& doc, int sound) : CNamingDlg(IDD_SOUND), m_doc(doc), m_sound(sound) {}

bool CSoundDlg::OnInitDialog()
{
    CString label;
    ReadSoundLabel(m_sound, label);
    ShowText(IDC_SOUND_DESCRIPTION, label);
    return true;
}

std::optional<CNamingDlg::Refusal> CSoundDlg::Store()
{
    const CString label = GetTypedText(IDC_SOUND_DESCRIPTION);
    if (label.IsEmpty())
        return Refusal{IDC_SOUND_DESCRIPTION, LoadText(IDS_DESCRIPTION_MISSING)};
    for (const SoundLabel& other : ListSounds(m_doc.GetSettings().GetNextFreeSound())) {
        if (other.sound != m_sound && other.label == label)
            return Refusal{IDC_SOUND_DESCRIPTION, LoadText(IDS_DESCRIPTION_IN_USE)};
    }

    const bool isNew = m_sound == kNoSound;
    if (isNew)
        m_sound = m_doc.AddSound(label);
    if (isNew ? m_sound == kNoSound : !WriteSoundEvent(m_sound, label))
        return Refusal{IDC_SOUND_DESCRIPTION, LoadText(IDS_CANNOT_STORE_CHANGE)};
    return std::nullopt;
}
