#pragma once

#include "PanelApi.h"
#include "frame/YKFrameWnd.h"
#include "framework/DragDrop.h"

class CPanelListBox;
class CYKView;

/// Where a file operation takes its source from.
enum class OperationSource {
    Panel, ///< the marked objects, or the one under the cursor
    Typed, ///< a name that its dialog asks for
};

/// The frame of every pane of this library. It takes the commands that act on the pane as a whole.
class YK_PANEL_API CYkFrame : public CYKFrameWnd {
public:
    CYkFrame();

    void SaveSettings(bool force) override;
    void SetRedrawItems(bool redraw) override;

    /// Null only while the pane is being made or destroyed.
    CYKView* GetPanelView() const;
    /// Null unless this is a list pane.
    CPanelListBox* GetListBox() const;
    /// Whether the pane has what a file operation needs. If not, the command does nothing and says nothing.
    bool CanStartOperation(OperationSource source);
    /// The full name of the active object if that is a plain file of this PC's file system; else empty.
    CString GetActiveDiskFile();

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    std::span<const UINT> GetStatusIndicators() const override;
    void SetStatusInfo(CStatusBar& bar) override;

private:
    // PanelFrame.cpp
    CPanelListBox* GetFilePanelList() const;
    void OnUpdateColumnSort(CCmdUI& ui);

    // compare/PanelFrameCompare.cpp
    void OnCompareFiles();

    // config/PanelFrameConfig.cpp
    void OnConfiguration();
    void OnUserMenu();
    void OnFileTypes();

    // dialogs/PanelFrameDialogs.cpp
    void OnMakeDirectory();
    void OnFormatDiskette();
    void OnVolumeLabel();
    void OnSystemInfo();

    // operations/PanelFrameOperations.cpp
    void OnCopy(UINT command);
    void OnMove(UINT command);
    void OnPack();
    void OnExtract();
    void OnCopyDropped();
    void RunCopyMoveCommand(UINT templateId, OperationSource source);
    void RunDeleteCommand(UINT command);

    // search/PanelFrameSearch.cpp
    void OnFindFiles();
    void OnCleanup();

    // PanelFrameCommands.cpp
    void OnBuiltInCommand();
    static void RunBuiltInCommand(CYKView& view, const CString& command);
    void OnPrint();
    void OnSaveSetup();
    void OnExit();
    void OnReread();

    COleSession m_ole;
};
