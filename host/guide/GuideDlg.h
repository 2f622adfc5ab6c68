#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "host/guide/GuideText.h"

/// The guide's window: the list of its sections beside the text of the chosen one. Closing only hides it, so that it
/// comes back in the same size and place.
class CGuideDlg : public CDialog {
public:
    /// Brings the window up. WPARAM is the help topic, LPARAM the window to go back to when it is closed.
    static constexpr UINT kShowTopicMessage = WM_APP;

    explicit CGuideDlg(std::vector<GuideSection> guide);

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnShowTopic(WPARAM topic, LPARAM caller);
    void ShowChosenSection();
    void OnSize(UINT type, CSize client);
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;

    const std::vector<GuideSection> m_guide;
    CListBox m_list;
    WindowRef m_text;
    WindowRef m_caller;
    /// The client size that the controls are laid out for.
    CSize m_laidOut;
    CSize m_smallest;
};
