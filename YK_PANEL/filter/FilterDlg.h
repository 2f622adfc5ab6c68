#pragma once

#include "PanelApi.h"
#include "filter/CriteriaPages.h"
#include "filter/FilterListPage.h"

/// Edits the stored filters or the cleanup templates. An entry's edits go into the settings on OK, and as soon as the
/// user switches to another entry; Cancel does not take those back.
class YK_PANEL_API CFilterDlg : public CYKDialog {
public:
    enum class Mode { Filters, Templates };

    // An index tells which stored entry the working filter belongs to. The list's entries follow the first.
    static constexpr int kNoFilter = -1;
    static constexpr int kUnnamed = 0;
    static constexpr int kFirstEntry = 1;

    /// Starts on a stored entry. The unnamed filter starts as `initial`, or cleared.
    CFilterDlg(HWND parent, Mode mode, int index, const CFilter* initial = nullptr);
    ~CFilterDlg() override;

    /// Replaces the title; before `DoModal`.
    void SetCaption(const CString& caption) { m_caption = caption; }
    /// The working filter; after Cancel, as it was at the start.
    const CFilter& GetFilter() const { return m_filter; }
    int GetIndex() const { return m_index; }

    // For the list page.
    bool EditsTemplates() const { return m_mode == Mode::Templates; }
    CFilter& GetSlot(int index) const;
    void OnFilterChanged(int newIndex);

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;

private:
    struct Page {
        CDialog* dialog;
        UINT labelId;
    };

    void CreatePages();
    void ShowPage(int page);
    void LoadPages();
    void StoreEntry();
    void OnTabChanged();
    void OnClear();

    Mode m_mode;
    int m_index;
    CFilter m_filter;
    CFilter m_backup;
    CString m_caption;

    CTabCtrl m_tabs;
    CFilterListPage m_listPage{*this};
    CNameAttributesDlg m_namesPage;
    CContainsDlg m_containsPage;
    CDateDlg m_datesPage;
    std::vector<Page> m_pages;
    int m_currentPage = CControl::kNone;
};

/// Tells the user, as a filter is taken into use, of a date of it that does not convert and so is no limit.
YK_PANEL_API void WarnOfUnreadableDate(const CFilter& filter);
