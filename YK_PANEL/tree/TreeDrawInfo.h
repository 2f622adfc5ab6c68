#pragma once

#include "frame/ShellItem.h"
#include "framework/CommonControls.h"
#include "framework/Gdi.h"
#include "tree/TreeNode.h"

#include <optional>

/// Where a tree stands, which decides its look and its keys.
enum class TreeMode { Dialog, Pane };

/// Draws the lines of a tree: connectors, box, folder and name.
class CTreeDrawInfo {
public:
    enum class Selection { None, Inactive, Focused };

    explicit CTreeDrawInfo(TreeMode mode);

    /// A pane's colours and font come from the settings, a dialog's colours from the system.
    void LoadColors();
    /// Looks up the icon for the root.
    void SetDrive(const CString& rootPath) { m_drive.emplace(rootPath); }

    /// Null in a dialog.
    HFONT GetFont() const { return m_font; }
    HBRUSH GetBackground() const { return m_brush; }

    static int MeasureItem(WindowRef list);
    void DrawItem(const CDC& dc, const CRect& item, const CTreeNode& node, Selection selection) const;

private:
    void DrawConnectors(const CDC& dc, const CRect& item, const CTreeNode& node, int levelX) const;
    void DrawImages(const CDC& dc, const CTreeNode& node, int levelX, int middle) const;

    TreeMode m_mode;
    CImageList m_folders;
    CImageList m_boxes;
    std::optional<CShellItem> m_drive;
    COLORREF m_background = 0;
    COLORREF m_text = 0;
    COLORREF m_inactiveSelection = 0;
    CBrush m_brush;
    CPen m_pen;
    CFont m_font;
};
