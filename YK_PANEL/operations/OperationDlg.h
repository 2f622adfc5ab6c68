#pragma once

#include "common/PictureButton.h"
#include "filter/FilterCombo.h"
#include "frame/YKView.h"
#include "operations/Operation.h"
#include "operations/OperationProgressDlg.h"
#include "operations/SourceNameEdit.h"
#include "util/YKDialog.h"

#include <functional>

/// Exchanges a check box whose state is kept in the profile.
void DDX_RegistryCheck(CDataExchange& exchange, UINT id, bool& value);

/// What the dialogs of the file operations share: the source, the destination with its history, the filter, and the
/// part of the user in a running operation. A dialog opens in a short form, and grows when its operation starts.
class YK_PANEL_API COperationDlg : public CYKDialog, protected COperationUser {
public:
    /// Shows the dialog and, if anything was done, has the pane and its neighbour read again. The pane is looked up
    /// again afterwards, since it may have closed while the dialog ran.
    void Run();

protected:
    /// The source is the marked objects of `view`, or the one under its cursor, unless it is typed or given.
    COperationDlg(UINT templateId, CYKView& view, bool typedSource = false);
    COperationDlg(UINT templateId, CYKView& view, COperationArray givenList);

    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Enter presses the start button, and while that is disabled it does nothing.
    void OnOK() override {}
    /// A running operation stops before its next object or chunk, and the dialog closes after it.
    void OnCancel() override;

    /// The pane that the dialog was opened on. It stays while the dialog runs: the main window carries out no queued
    /// command under a dialog, and nothing that the dialog does closes a pane.
    CYKView& View() const { return m_view; }
    bool IsTypedSource() const { return m_typedSource; }
    const COperationArray& Sources() const { return m_sources; }
    bool IsSingleFile() const { return m_sources.GetSize() == 1 && m_sources[0]->Object()->IsFile(); }
    /// Makes the source field show a text that cannot be changed.
    void ShowSource(const CString& text) const;
    /// The pattern in the source field.
    CString GetTypedSource() const;
    /// The neighbour pane's directory, or this pane's own when there is none.
    CString GetNeighbourPath() const;
    /// Fills the destination's combo box from the history, and proposes a path.
    void ProposeDestination(const CString& path);
    /// What the destination field holds; the proposal when that is nothing.
    CString GetDestination() const;
    bool IsDestinationAsProposed() const { return GetDestination() == m_proposal; }
    /// Goes back to a destination that was refused.
    void AskForAnotherDestination() const;

    /// Runs `work` in the long form of the dialog, with no control usable but those that stop it.
    void RunOperation(const std::function<void(COperation&)>& work);
    /// The same with a progress display of that template, after which the operation ends.
    void RunToEnd(UINT progressTemplate, const std::function<void(COperation&)>& work);
    /// Shows the names and bars of the running operation in the lower part of the dialog.
    void ShowProgressDialog(UINT templateId);
    /// Closes the dialog, which stays until the handler of its start button has returned.
    void EndOperation();
    /// Stops the running operation and leaves the dialog open.
    void Stop() { m_stopped = true; }
    virtual void ShowMore(bool collapse);
    /// Whether the destination names a file, of which browsing changes only the directory.
    virtual bool IsDestinationAFile() const { return false; }

    ConfirmAnswer Confirm(const Question& question) override;
    bool PollCancel() override;
    void ShowCurrentObject(const CString&) override {}
    void ShowProgressNames(const CString& source, const CString& target) override;
    void SetTotalRange(uint64_t amount) override { m_progress->SetTotalRange(amount); }
    void SetFileRange(uint64_t amount) override { m_progress->SetFileRange(amount); }
    void SetProgress(uint64_t total, uint64_t file) override { m_progress->SetProgress(total, file); }

private:
    /// Often enough that neither painting nor Esc waits noticeably, and less than the time between two calls of a copy
    /// between disks, which then always looks.
    static constexpr uint64_t kPollMilliseconds = 10;

    bool CursorObjectHasPath() const;
    bool MarkObjectUnderCursor();
    CString Summary() const;
    void OnFilterChosen();
    void OnEditFilter();
    void OnBrowse();

    CYKView& m_view;
    HWND m_viewWindow;
    bool m_typedSource = false;
    COperationArray m_sources;
    CString m_proposal;
    CFilter m_filter;
    CSourceNameEdit m_sourceField;
    CPictureButton m_browse;
    CFilterCombo m_filterCombo;
    std::optional<COperationProgressDlg> m_progress;
    bool m_stopped = false;
    /// When PollCancel next looks at the messages, in the milliseconds of GetTickCount64.
    uint64_t m_nextPoll = 0;
    bool m_processed = false;
};
