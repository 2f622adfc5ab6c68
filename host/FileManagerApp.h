#pragma once

#include "host/guide/Guide.h"
#include "obj/HostApp.h"

/// The file manager's application object: it starts the program, makes its panes, and carries out the commands that
/// neither a pane nor the main window takes.
class CFileManagerApp : public CYKHostApp {
public:
    CFileManagerApp();

    bool InitInstance() override;
    /// Shows the guide at a topic: today's Windows has no viewer for help files.
    void WinHelp(const char* helpFile, UINT command, ULONG_PTR topic) override;

    void SetPrinterDevice(HGLOBAL devNames, HGLOBAL devMode) override;
    void AddPaneTemplate(UINT resourceId, PaneKind kind, const CRuntimeClass* documentClass,
                         const CRuntimeClass* frameClass, const CRuntimeClass* viewClass) override;
    bool CreatePaneOfKind(PaneKind kind) override;

protected:
    const MessageMap& GetMessageMap() const override;

    /// Has the libraries call `AddPaneTemplate`. The settings are loaded by then, and there is no window yet.
    virtual void RegisterPaneKinds();

private:
    void LoadSharedResources();

    void OnHelp();
    void OnAbout();
    void OnMenuBar();
    void OnRename();
    void OnProperties();
    void OnUpdateProperties(CCmdUI& ui);

    UniqueModule m_richEdit;
    CGuide m_guide;
};
