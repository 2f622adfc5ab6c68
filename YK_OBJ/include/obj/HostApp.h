#pragma once

#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "obj/Api.h"
#include "obj/Registry.h"

#include <array>

/// The splitters under the mouse, each of which has a cursor.
enum class SplitterCursor { FourWay, Vertical, Horizontal, VerticalAndLeft, VerticalAndRight, Count };

/// What the libraries require of the file manager's application object.
///
/// The host loads the settings, has the panel and editor libraries register their pane templates, creates the main
/// window and opens the first panes, in this order.
class YK_OBJ_API CYKHostApp : public CWinApp {
public:
    using CWinApp::CWinApp;
    ~CYKHostApp() override;

    /// Takes over the printer chosen in the page setup.
    virtual void SetPrinterDevice(HGLOBAL devNames, HGLOBAL devMode) = 0;
    /// Registers the classes of one kind of pane; `resourceId` names its menu and accelerators.
    virtual void AddPaneTemplate(UINT resourceId, PaneKind kind, const CRuntimeClass* documentClass,
                                 const CRuntimeClass* frameClass, const CRuntimeClass* viewClass) = 0;

    // These two are not left to the host, because the settings are stored when its part of this object is gone.
    /// Fills `buffer` with the stored value if that has `size` bytes, else with `defaultValue`, which may be `buffer`.
    virtual void GetProfileBinary(const char* section, const char* entry, void* buffer, size_t size,
                                  const void* defaultValue);
    virtual void WriteProfileBinary(const char* section, const char* entry, const void* buffer, size_t size);

    /// Opens a pane, whose frame exists by the time this returns. False if none was created.
    virtual bool CreatePaneOfKind(PaneKind kind) = 0;

    CRegistry& GetSettings() { return m_settings; }
    /// The arrow where the host has set none.
    HCURSOR GetSplitterCursor(SplitterCursor which) const;
    /// Its items are the tabs of both tab strips, and their ids are pane kinds.
    const CMenu& GetTabMenu() const { return m_tabMenu; }

protected:
    /// In the order of SplitterCursor.
    std::array<HCURSOR, static_cast<size_t>(SplitterCursor::Count)> m_splitterCursors{};
    CMenu m_tabMenu;

private:
    CRegistry m_settings;
};

/// The application object, which must be a CYKHostApp.
YK_OBJ_API CYKHostApp& GetHostApp();
