#pragma once

#include "framework/WinThread.h"
#include "search/BusyStatusBar.h"
#include "search/DriveIconCombo.h"
#include "search/FileSearch.h"
#include "search/FoundFileList.h"
#include "util/YKDialog.h"

#include <memory>

/// What Find Files and Cleanup share: a search on a worker thread, and a dialog that grows to list what it finds.
///
/// The worker reaches the list and the status bar through sent messages only, and ends by posting one to the dialog.
/// The dialog neither closes nor starts another search before the worker is gone.
class YK_PANEL_API CSearchDlg : public CYKDialog {
protected:
    enum class Mode { Idle, Searching, Done };
    /// Which of the found files are listed.
    enum class Listing { All, Duplicates };

    /// The controls in which the two dialogs differ.
    struct Controls {
        /// Acts on the results.
        UINT resultButton;
        /// Say what to search for. The first has the focus before a search.
        std::vector<UINT> criteria;
        /// When the dialog gets wider, these do so too.
        std::vector<UINT> stretched;
        /// These keep to the right edge, as the buttons do.
        std::vector<UINT> rightAligned;
    };

    CSearchDlg(UINT templateId, Controls controls);

    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override { OnStartStop(); }
    void OnCancel() override;

    /// Reads the controls and calls `StartSearch`, or says why not.
    virtual void OnStart() = 0;
    void StartSearch(std::vector<CSearchCriteria> criteria, Listing listing);
    /// Explains a fault of the filter that the user knows by `name`; false when there is none.
    static bool ReportFault(FilterFault fault, const CString& name);

    CDriveIconCombo m_location;
    CFoundFileList m_list;

private:
    // SearchDlg.cpp
    void SetMode(Mode mode);
    void OnStartStop();
    void NewSearch();
    void SearchThreadProc();
    void FindDuplicatesThreadProc();
    void RunWorker(UINT endMessage, const std::function<void(CFoundFileList::Batch&)>& work);
    /// Lists what it finds at once when `listNow`.
    void ScanLocations(CFoundFileList::Batch& batch, bool listNow);
    /// A batch at a time.
    void ListFound(CFoundFileList::Batch& batch, const CFoundFileRecord& record) const;
    void Abandon();
    void EndWorker();
    void OnEndOperation(Listing listing);
    void OnToPanel();
    void OnDestroy();

    // SearchDlgLayout.cpp
    void CenterOnScreen() const;
    void MeasureLayout();
    void SetCollapsed(bool collapsed);
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void OnSize(UINT type, CSize client);
    void FollowWidth(int growth) const;
    void FitList(CSize client) const;

    const Controls m_controls;
    CBusyStatusBar m_status;
    Mode m_mode = Mode::Idle;
    bool m_closePending = false;

    bool m_collapsed = true;
    /// The window's least size while it shows the list; empty until it has been measured.
    CSize m_expandedMinimum;
    int m_collapsedHeight = 0;
    int m_expandedHeight = 0;
    int m_clientWidth = 0;

    std::unique_ptr<CFileSearch> m_search;
    /// Set once nobody will look at the results any more.
    std::atomic<bool> m_abandoned = false;
    /// Not null from the start of a search until its end message has been taken.
    std::unique_ptr<CWinThread> m_worker;
};
