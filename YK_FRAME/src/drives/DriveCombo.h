#pragma once

#include "drives/PathCombo.h"

/// The toolbar's list of the drives, with the directories from the current drive's root down to the current one.
class CYKDriveCombo : public CYKPathCombo {
public:
    /// Draws its items itself, and lists the drives.
    bool Create(CToolBar& bar, int width, int dropHeight, UINT id, HFONT font, DWORD style) override;

    void FillWithDrives();
    /// Lists and selects a directory of a drive; any other path changes nothing.
    void ShowPath(const CString& path);
    /// The selected path; empty if that is the directory shown already.
    CString GetChosenPath() const;

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    // An item's data is its depth below the root, with this mark on the current directory.
    static constexpr LPARAM kCurrentMark = 0x1000;
};
