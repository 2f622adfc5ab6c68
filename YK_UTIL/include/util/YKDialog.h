#pragma once

#include "framework/Dialog.h"
#include "framework/MessageMap.h"
#include "framework/PropertySheet.h"
#include "resources/UtilIds.h"
#include "util/Help.h"
#include "util/MruCombo.h"

#include <vector>

/// Adds to a dialog or property page what those of the file manager share: the help topic of its template on the Help
/// button, on F1 and in the menu of a right click, and the histories of its combo boxes.
template <class Base>
class WithHelpAndHistory : public Base {
public:
    using Base::Base;

protected:
    /// Fills a combo box from a profile section, into which its entry goes when the window is destroyed. A dialog
    /// that stores at another moment holds a CMruCombo of its own.
    void AddHistory(int controlId, const char* section)
    {
        m_histories.emplace_back().Create(controlId, section, CMruCombo::kUsualCount, this);
    }

    virtual void OnHelp() { ShowDialogHelp(this->GetTemplateId()); }

    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map = MessageMapFor<WithHelpAndHistory>(Base::GetMessageMap())
                                          .Command(IDC_HELP_BUTTON, &WithHelpAndHistory::OnHelp)
                                          .On(WM_HELP, &WithHelpAndHistory::OnHelp)
                                          .On(WM_CONTEXTMENU, &WithHelpAndHistory::OnContextHelp);
        return map;
    }

    // Not in the message map, where a derived class's own handler would take its place.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY) {
            for (CMruCombo& history : std::exchange(m_histories, {}))
                history.Archive();
        }
        return Base::WindowProc(message, wParam, lParam);
    }

private:
    void OnContextHelp(WPARAM, LPARAM position)
    {
        // The title bar keeps its system menu.
        const LRESULT part = this->SendMessage(WM_NCHITTEST, 0, position);
        if (part == HTCAPTION || part == HTSYSMENU)
            this->Default();
        else
            TrackContextHelpMenu(CPoint(position), this);
    }

    std::vector<CMruCombo> m_histories;
};

using CYKDialog = WithHelpAndHistory<CDialog>;
using CYKPropertyPage = WithHelpAndHistory<CPropertyPage>;
