#pragma once

#include "frame/PaneView.h"
#include "framework/Gdi.h"
#include "obj/OperationArray.h"

/// How much `CountSelectedItems` finds out. Each level includes those before it.
enum class CountDepth {
    Marks,    ///< how many files and directories are marked
    Sizes,    ///< the bytes of the marked objects, or without marks those of the object under the cursor
    Contents, ///< the same objects with everything below them; takes time, and the user can cancel it
};

struct SelectionCounts {
    ObjectCounts marked;
    /// Filled by CountDepth::Contents. Without a filter, `filtered` equals `all`.
    SizeTotals contents;
    bool cancelled = false;

    uint64_t MarkCount() const { return marked.files + marked.directories; }
};

/// The view of a pane, with the panel interface through which panes talk to each other. A pane that lists no objects
/// leaves that interface as it is here.
class YK_FRAME_API CYKView : public CPaneViewOf<CView> {
public:
    CYKView();

    /// The settings' panel font, as it was when the view was made.
    CFont& GetViewFont() { return m_font; }

    /// Brings an information pane beside this one up to date; with `refill`, a list of found or selected files too.
    virtual void Update(bool /*refill*/) {}
    /// Fits the items to the view's font.
    virtual void SetItemHeight() {}
    /// Reads what the pane shows again.
    virtual void Refresh(bool /*keepTop*/) {}
    /// Starts the search for a name with this character.
    virtual void CompleteName(UINT /*character*/) {}
    virtual void RedrawItem(int /*index*/) {}
    /// The index of the item under the cursor; -1 for none.
    virtual int GetCurSel() { return -1; }
    virtual SelectionCounts CountSelectedItems(CountDepth = CountDepth::Marks) { return {}; }
    /// The marked objects, in the order of their marking.
    virtual COperationArray GetSelectedList() { return {}; }
    virtual CString GetPanelPath() { return {}; }
    /// The directory shown. Whoever keeps it makes a NodeRef.
    virtual CYkPathNode* GetPanelNode() { return nullptr; }
    /// Toggles the mark of the object under the cursor.
    virtual void AddObjectUnderCursorToSelectedList() {}
    virtual CUnknownObject* GetObjectUnderCursor() { return nullptr; }
    /// Names the item that gets the cursor when the directory is read next.
    virtual void UpDateFocusList(const char* /*name*/) {}
    /// Shows a directory with the cursor on a name, which may be empty.
    virtual void GoToItem(const char* /*path*/, const char* /*name*/) {}
    /// An operation is over: rereads the pane and lets it draw again.
    virtual void UpdatePanel() {}

private:
    CFont m_font;
};
