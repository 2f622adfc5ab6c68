#pragma once

#include "framework/CommonControls.h"
#include "framework/Dialog.h"

#include <vector>

class CPropertySheet;

/// One page of a property sheet. Its template's caption is the label of its tab, and its window styles do not matter.
/// The window is made when the page is first shown.
class FRAMEWORK_API CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}

    /// The sheet is applied; called only for pages that have been shown.
    void OnOK() override {}
    /// The sheet is cancelled; called only for pages that have been shown.
    void OnCancel() override {}

protected:
    const MessageMap& GetMessageMap() const override;

private:
    friend CPropertySheet;

    void CreateInSheet();

    CPropertySheet* m_sheet = nullptr;
};

/// A modal dialog of tabbed pages above OK and Cancel, as large as its largest page.
class FRAMEWORK_API CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(const CString& caption, HWND parent = nullptr, int firstPage = 0);

    // These come before `DoModal`. The pages stay the caller's.
    void AddPage(CPropertyPage& page);
    /// An Apply button with the command ID_APPLY_NOW.
    void AddApplyButton();
    void AddHelpButton(UINT command);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage& GetPage(int index) const { return *m_pages.at(index); }
    CPropertyPage& GetActivePage() const { return GetPage(m_activeIndex); }
    /// False when the page in front refuses to be left.
    bool SetActivePage(int index);

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnInitDialog() override;
    /// Closes the sheet if `Apply` succeeds.
    void OnOK() override;
    void OnCancel() override;

    /// What OK and Apply do: `UpdateData` of the page in front, then `OnOK` of each page that has been shown. False
    /// keeps the sheet open.
    virtual bool Apply();

private:
    struct Button {
        UINT command;
        UINT labelId;
    };

    CSize ToPixels(CSize dialogUnits) const;
    void CreateButtons();
    CSize CreateTabs();
    void Arrange(CSize pageSize);
    void ShowActivePage();
    void FocusActivePage();
    void OnTabChanged();

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::vector<Button> m_buttons;
    int m_activeIndex;
    CTabCtrl m_tabs;
};
