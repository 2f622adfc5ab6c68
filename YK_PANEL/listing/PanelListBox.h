#pragma once

#include "framework/DragDrop.h"
#include "listing/DragData.h"
#include "listing/FocusHistory.h"
#include "listing/HeaderListBox.h"
#include "listing/PanelListing.h"
#include "listing/PanelState.h"

#include <array>
#include <optional>

/// The list inside a file panel and inside the found-files and selection panes. Its items are the rows of its listing.
class YK_PANEL_API CPanelListBox : public CHeaderListBox {
public:
    explicit CPanelListBox(CYKView& view) : m_view(view) {}

    /// The list in the top pane of a column; null when that is no list pane.
    static CPanelListBox* OfColumn(int column);
    CPanelListBox* GetOtherPanelList() const;

    // Window and profile: PanelListBox.cpp
    /// Creates the window inside the view, and takes up where the column's panel was left.
    bool CreateListWindow();
    /// Stores the place; the setup too with `force`, or if it is saved automatically.
    void SaveSettings(bool force);
    PaneKind GetKind() const { return m_kind; }
    bool IsFilePanel() const { return IsFilePanelKind(m_kind); }
    /// That of the column in which the pane is now.
    CPanelState GetState();

    const CPanelListing& GetListing() const { return m_listing; }
    const ObjectCounts& GetCounts() const { return m_listing.GetCounts(); }
    CYkPathNode* GetNodeUnderCursor() const { return m_listing.GetNode(GetCurSel()); }
    /// Does nothing for an item that is not there.
    void MoveCursorTo(int index);
    /// Moves the cursor to the first name with this start, from its own item on or from the next; false if none has it.
    bool SeekPrefix(const CString& text, bool fromNext);

    SortOrder GetSortOrder() const { return m_setup.order; }
    /// The key that is in force already reverses the direction.
    void Sort(SortKey key);
    /// The panel keeps its filter while that is off.
    const CFilter& GetFilter() const { return m_setup.filter; }
    /// Also rereads the panel.
    void SetFilter(const CFilter& filter, bool on);
    /// The contents of a found-files or selection pane.
    void SetPanelList(const COperationArray& nodes, PanelType type);

    // Directories: PanelListBoxDirectories.cpp
    /// Null until the first directory.
    CYkPathNode* GetPanelNode() const { return m_directory.Get(); }
    /// The shown directory; in a found-files or selection pane, the one that holds the object under the cursor.
    CString GetPanelPath() const;
    /// A directory that cannot be entered leaves the panel as it was.
    void ChangeDirectory(CYkPathNode& directory);
    /// Shows a directory with the cursor on a name. Without a name the path may be relative to the shown directory.
    void GoToItem(const char* path, const char* name);
    /// Enters a directory, an archive or a disk image, or starts a file.
    void Execute(CYkPathNode& item);
    /// Reads the directory again and drops the marks. `keepTop` puts the cursor on the first item.
    void Refresh(bool keepTop);
    /// Goes to the current directory of the linked PC, or from that PC back to the directory that it left.
    void ToggleRemote();
    /// Names the item that gets the cursor when the list is filled next, unless the cursor is moved before.
    void UpDateFocusList(const char* name);
    /// In the active pane, or beside an active information pane, makes the directory the process's current one and
    /// shows it on the command line.
    void MakeCurrent() const;

    // Marks: PanelListBoxMarks.cpp. See CPanelListing.
    void ToggleMarkUnderCursor();
    void SelectByWildcard(const char* masks, MarkMode mode);
    size_t CompareDirectories(const CPanelListBox& other);
    SelectionCounts CountSelectedItems(CountDepth depth) const;

    // Drawing: PanelListBoxDrawing.cpp
    /// Fits the items to the view's font.
    void ApplyViewFont();
    void RedrawItem(int index) const;
    void SetDrawItems(bool draw);

    // Dragging and dropping: PanelListBoxDragging.cpp
    /// Offers files to the panel, as dropped at a point of its client area.
    void DropFiles(const std::vector<CString>& paths, CPoint point);
    /// For the handler of ID_FILES_COPY_DROPPED, which a drop posts to the pane's frame.
    std::optional<DroppedFiles> TakeDroppedFiles() { return std::exchange(m_dropped, std::nullopt); }

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnTitleClick(int column) override;
    int GetNeededWidth(int column) const override;

private:
    // PanelListBox.cpp
    void SetupColumns();
    void FitColumnsToFont(const CDC& dc);
    void LoadSettings();
    bool StartIn(const CString& path);
    void SavePlace();
    void Fill();
    void RememberCursorName();
    void PlaceCursorOnFocusName(int fallback);
    const CFilter* GetActiveFilter() const { return m_setup.useFilter ? &m_setup.filter : nullptr; }
    bool IsPaneActive() const;
    bool IsDescribedByActivePane() const;
    void OnCursorMoved();
    void OnFocus();
    void OnSize();
    void OnDestroy();

    // PanelListBoxDirectories.cpp
    void ShowDirectory(CYkPathNode& directory, CFocusHistory history);
    void LeaveVanishedDirectory();
    void LeaveLinkedPc();
    bool IsOpenInOtherPanel(const CYkPathNode& container) const;
    void StartFile(const CYkPathNode& file);

    // PanelListBoxMarks.cpp
    void ToggleMarks(int from, int to);
    void OnMarksChanged();
    void UpdateDirInfoPane();

    // PanelListBoxDrawing.cpp
    CString GetCellText(CUnknownObject& object, int column) const;
    void DrawLine(const CDC& dc, const CRect& line, int row, bool underCursor) const;
    void DrawCell(const CDC& dc, const CRect& cell, CUnknownObject& object, int column) const;
    void UpdateTitle() const;
    void UpdateStatusLine() const;

    // PanelListBoxKeys.cpp
    void OnKeyMessage();
    void OnKeyDown(UINT key);
    void OnInsertKey();
    void ExecuteUnderCursor();

    // PanelListBoxMouse.cpp
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp();
    void OnLButtonDoubleClick(UINT keys, CPoint point);
    void OnRButtonDown(UINT keys, CPoint point);
    void OnRButtonUp(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void EndClick();
    void CatchUpDirInfoPane();
    void SweepWithRightButton(CPoint point);
    void ShowContextMenu(CPoint point);

    // PanelListBoxDragging.cpp
    void DragOut();
    void OnDropFiles(HDROP drop);

    CYKView& m_view;
    PaneKind m_kind = CPaneView::kNoKind;
    /// The last known: a pane that is closing has left its cell.
    int m_column = 0;
    PanelSetup m_setup;

    NodeHold m_directory;
    CPanelListing m_listing;
    CFocusHistory m_history;
    /// The name on which the next fill puts the cursor; empty to leave it on the name that it has.
    CString m_focusName;
    bool m_drawItems = true;
    /// The width of each column's widest text in the view's font, as the columns were last fitted to it; 0 before.
    std::array<int, kPanelColumnCount> m_fontTextWidths{};

    /// Where the left button went down on an item, while that may still become a drag.
    std::optional<CPoint> m_dragOrigin;
    /// True while a press of a button is handled. Its release would interrupt a count, which therefore waits for it.
    bool m_handlingPress = false;
    bool m_dirInfoIsDue = false;
    /// The item that the right button was last over while held.
    int m_sweptItem = kNone;
    /// The item on which the list's own drag began, while that lasts.
    int m_draggedItem = kNone;
    std::optional<CFileDropTarget> m_dropTarget;
    std::optional<DroppedFiles> m_dropped;
};
