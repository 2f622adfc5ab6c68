#pragma once

#include "SchedDoc.h"
#include "framework/Dialog.h"

/// A dialog whose OK stores what was typed, or says why not and stays open.
class CNamingDlg : public CDialog {
protected:
    struct Refusal {
        UINT controlId;
        CString reason;
    };

    using CDialog::CDialog;

    virtual std::optional<Refusal> Store() = 0;
    void OnOK() override;
    void ShowText(UINT id, const CString& text) const;
    CString GetTypedText(UINT id) const { return GetDlgItemText(id).Trim(); }
};

/// Names a semaphore; without one, a new one.
class CSemaphoreDlg : public CNamingDlg {
public:
    CSemaphoreDlg(CSchedule& schedule, SemaphorePtr semaphore);

private:
    bool OnInitDialog() override;
    std::optional<Refusal> Store() override;
    std::optional<Refusal> FindClash(const CString& description, const CString& externalName) const;

    CSchedule& m_schedule;
    SemaphorePtr m_semaphore;
};

/// Names a sound; for kNoSound, a new one.
class CSoundDlg : public CNamingDlg {
public:
    CSoundDlg(CSchedDoc& doc, int sound);

    int GetSound() const { return m_sound; }

private:
    bool OnInitDialog() override;
    std::optional<Refusal> Store() override;

    CSchedDoc& m_doc;
    int m_sound;
};
