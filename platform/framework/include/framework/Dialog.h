#pragma once

#include "framework/DataExchange.h"
#include "framework/Wnd.h"

/// A modal or modeless dialog made from a template resource.
class FRAMEWORK_API CDialog : public CWnd {
public:
    /// What `DoModal` answers when the dialog could not be shown.
    static constexpr int kFailed = -1;

    explicit CDialog(UINT templateId, HWND parent = nullptr) : m_templateId(templateId), m_parent(parent) {}

    /// Shows the dialog, with its owner disabled, until `EndDialog`; answers what that was given.
    int DoModal();
    /// Creates the dialog modeless, or as a child if its template says so. The template decides whether it shows.
    bool Create(HWND parent);
    /// A modal dialog closes once the running handler has returned, and the first result counts; until then its
    /// window and controls stay usable. A modeless dialog is destroyed at once.
    void EndDialog(int result);

    /// Runs `DoDataExchange`, from the controls to the members (`save`) or the other way; false if input was refused.
    bool UpdateData(bool save = true);
    /// Moves the focus as Tab does: the default button follows, and an edit's text is selected.
    void GotoDlgCtrl(HWND control) const { SendMessage(WM_NEXTDLGCTL, control, TRUE); }
    UINT GetTemplateId() const { return m_templateId; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;

    virtual void DoDataExchange(CDataExchange&) {}
    /// Fills the controls through `UpdateData`. An override answers false when it has set the focus itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    /// Drops the notifications that controls send while `UpdateData` fills them.
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    bool OnInitDialogMessage();
    void RunModalLoop();

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    std::optional<int> m_result;
    bool m_exchanging = false;
};
