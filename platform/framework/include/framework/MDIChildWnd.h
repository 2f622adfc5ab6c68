#pragma once

#include "framework/FrameWnd.h"

class CMDIFrameWnd;

/// The frame of a document inside an MDI frame.
class FRAMEWORK_API CMDIChildWnd : public CFrameWnd {
public:
    /// `parent` is the MDI frame; null means the main window.
    bool LoadFrame(UINT resourceId, DWORD style = kDefaultStyle, HWND parent = nullptr,
                   const CCreateContext* context = nullptr) override;
    void ActivateFrame(int showCommand = kShowAsNeeded) override;
    /// Updates the MDI frame's title too.
    void OnUpdateFrameTitle() override;
    /// The next child becomes the active one.
    bool DestroyWindow() override;
    /// Keys are left to the MDI frame, where commands start their route.
    bool PreTranslateMessage(MSG&) override { return false; }

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSize(UINT type, CSize client);
    void OnMDIActivate(HWND activated, HWND deactivated);

private:
    LRESULT OnMouseActivate();
};
