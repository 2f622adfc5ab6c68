#pragma once

#include "framework/Geometry.h"
#include "obj/Api.h"
#include "obj/Filter.h"
#include "resources/PaneKind.h"

#include <array>
#include <cstdint>
#include <richedit.h>

// The initial value of each member below is the setting's default. The numbers of the enumerations are stored.

/// The printed page, in twips. Stored as it is.
struct PageSettings {
    CRect margins{1800, 1440, 1800, 1440};
    CSize paper{12240, 15840};
    std::array<int32_t, 2> reserved{};
    /// The style of the line that sets the footer and the header off; 0 for none.
    int32_t footerRule = 0;
    int32_t headerRule = 0;
};

struct ColorSettings {
    COLORREF background = RGB(0, 0, 127);
    COLORREF foreground = RGB(0, 255, 255);
    COLORREF normalText = RGB(0, 255, 255);
    COLORREF invertedText = RGB(0, 0, 127);
    COLORREF markedText = RGB(255, 255, 0);
    /// A marked entry under the cursor.
    COLORREF invertedMarkedText = RGB(255, 255, 0);
    COLORREF normalBackground = RGB(0, 0, 127);
    COLORREF invertedBackground = RGB(0, 255, 255);
    COLORREF commandLineText = RGB(255, 255, 255);
    COLORREF commandLineBackground = RGB(0, 0, 0);
};

/// What the user is asked about first.
struct ConfirmationSettings {
    bool copy = true;
    bool move = true;
    bool deleteFiles = true;
    bool deleteSubdirectories = true;
    bool exit = true;
};

/// What the main window shows.
struct ScreenSettings {
    bool titleBar = true;
    bool tabBar = false;
    bool panelStatusBar = true;
    bool statusBar = false;
    bool toolBar = false;
    bool dosBar = true;
    bool buttonBar = true;
    bool viewClock = true;
};

struct PanelSettings {
    bool showHiddenFiles = true;
    bool insertMovesDown = true;
    bool selectDirectories = false;
    bool autoChangeDirectories = true;
    bool originalCase = false;
};

struct CompressionSettings {
    int storageMethod = 0;
    bool passwordProtection = false;
};

struct EditorSettings {
    static constexpr int kInternal = 0;

    /// Anything but kInternal means an outside editor.
    int type = kInternal;
    /// The outside editor for files whose extension has none of its own.
    CString name;
};

/// The defaults of the fonts come from the program's resources.
struct FontSettings {
    LOGFONT panel{};
    LOGFONT header{};
    LOGFONT hexEditor{};
    CHARFORMAT editor{};
};

/// The keys with which a letter searches a pane for a name.
enum class AltKeyPurpose { SearchWithCtrlAlt, SearchWithAlt, SearchByTyping };
/// What the right mouse button does in a panel. Every value but Marks means the menu.
enum class RightButtonPurpose { Marks, OpensMenu };

struct ModeSettings {
    AltKeyPurpose altKeyPurpose = AltKeyPurpose::SearchWithCtrlAlt;
    RightButtonPurpose selectMouseButton = RightButtonPurpose::Marks;
};

struct WindowSettings {
    int cmdShow = SW_SHOWNORMAL;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    int splitterPos = 0;
    WINDOWPLACEMENT placement{};
    /// By row, then column.
    PaneKind paneKinds[2][2] = {{ID_PANEL_BRIEFPANEL, ID_PANEL_BRIEFPANEL}, {ID_PANEL_EDIT, ID_PANEL_EDIT}};
    std::array<int32_t, 4> splitters{};
    /// Whether the top pane of each column is shown.
    bool columnShown[2] = {true, true};
};

/// The file manager's configuration, kept in the application's profile. Everyone reads and sets its members directly.
class YK_OBJ_API CRegistry {
public:
    // The slots of `filters`; slot 0 is unused.
    static constexpr int kFirstTemplate = 1;
    static constexpr int kTemplateCount = 12;
    static constexpr int kUnnamedFilter = kFirstTemplate + kTemplateCount;
    static constexpr int kFirstNamedFilter = kUnnamedFilter + 1;
    static constexpr int kNamedFilterCount = 12;

    CRegistry() = default;
    CRegistry(const CRegistry&) = default;
    CRegistry& operator=(const CRegistry&) = default;
    /// Stores the settings if they were loaded and the setup is saved automatically.
    ~CRegistry();

    /// A value that is missing or damaged yields its default.
    void LoadSettings();
    /// Without `force`, only if the setup is saved automatically.
    void StoreSettings(bool force) const;

    // This one setting lives in the profile alone, since it decides whether the others get there.
    static bool GetAutoSaveSetup();
    static void SetAutoSaveSetup(bool automatic);

    std::array<CFilter, kFirstNamedFilter + kNamedFilterCount> filters;
    FontSettings fonts;
    PageSettings page;
    /// Whether the page setup shows millimetres rather than inches.
    bool metricPageUnits = false;
    ColorSettings colors;
    ConfirmationSettings confirmations;
    ScreenSettings screen;
    PanelSettings panel;
    CompressionSettings compression;
    EditorSettings editor;
    ModeSettings mode;
    WindowSettings window;

private:
    bool m_loaded = false;
};

/// The settings object of the application, which must be a CYKHostApp.
YK_OBJ_API CRegistry* AfxGetRegistry();
