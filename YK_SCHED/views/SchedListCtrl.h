#pragma once

#include "SchedDoc.h"
#include "framework/CommonControls.h"

#include <span>

class CSchedFrame;

/// Why a list is filled.
enum class RefillCause {
    /// The view is new, or the user has picked a day: the selection is brought into sight.
    Navigation,
    /// Tasks or settings have changed: the list stays where it is.
    Change,
};

/// What the lists of the Overview and of the Day and Week views have in common: their keys, and renaming.
class CSchedListCtrl : public CListCtrl {
public:
    /// Creates the list in a view, with the document's selection as its own.
    virtual bool CreateIn(HWND view, CSchedDoc& doc) = 0;
    virtual void Refill(RefillCause cause) = 0;
    /// The time is kNever where the list has none to offer.
    virtual SchedSelection GetSelection() const = 0;
    virtual SchedTime GetTimeAt(CPoint) const { return kNever; }
    /// Fits the columns to their texts.
    virtual void ResizeColumns() = 0;

protected:
    struct Column {
        UINT titleId;
        int width;
    };

    const MessageMap& GetMessageMap() const override;

    bool CreateList(HWND view, CSchedDoc& doc, UINT id, DWORD style, std::span<const Column> columns);
    CSchedDoc& GetDoc() const { return *m_doc; }
    CSchedFrame& GetFrame() const;
    int GetTextWidth(const char* text) const { return Ask(LVM_GETSTRINGWIDTH, 0, text); }
    int GetWidestText(int column) const;
    void OnGetDisplayInfo(NMLVDISPINFO& info);

    virtual CString GetCellText(int row, int column) const = 0;
    virtual void RenameSelectedRow() = 0;
    /// Keeps the engine away from the task until `EndRenaming`.
    void BeginRenaming(const TaskPtr& task);
    /// An empty name leaves the task as it is.
    void EndRenaming(const CString& name = {});

private:
    void OnKeyDown(UINT key);
    void OnChar(UINT character);
    void OnDestroy();

    CSchedDoc* m_doc = nullptr;
    TaskPtr m_renamedTask;
};
