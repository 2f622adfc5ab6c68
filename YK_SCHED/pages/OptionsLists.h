#pragma once

#include "SchedDoc.h"
#include "framework/PropertySheet.h"

// The two pages of the Customize sheet that list things. What their buttons do is stored at once.

/// Lists, creates, renames and deletes semaphores.
class COptionsSem : public CPropertyPage {
public:
    explicit COptionsSem(CSchedule& schedule);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void FillList(int rowToSelect);
    SemaphorePtr GetSelected() const;
    void EnableButtons();
    void OnNew();
    void OnEdit();
    void OnDelete();

    CSchedule& m_schedule;
    CListCtrl m_list;
};

/// Lists, creates, renames and deletes sounds.
class COptionsSound : public CPropertyPage {
public:
    explicit COptionsSound(CSchedDoc& doc);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void FillList(int soundToSelect);
    int GetSelected() const { return static_cast<int>(m_list.GetItemData(m_list.GetCurSel())); }
    void EnableButtons();
    void EditSound(int sound);
    void OnEdit();
    void OnDelete();

    CSchedDoc& m_doc;
    CListBox m_list;
};
