#include "obj/Registry.h"

#include "ProfileSection.h"
#include "resources/ObjectIds.h"

#include <cstdlib>

// These are stored as they lie in memory, alike on both targets.
static_assert(sizeof(LOGFONT) == 60 && sizeof(CHARFORMAT) == 60 && sizeof(WINDOWPLACEMENT) == 44);
static_assert(sizeof(PageSettings) == 40 && sizeof(WindowSettings::splitters) == 16);

namespace {

constexpr char kGeneralSection[] = "Settings";
constexpr char kAutoSaveEntry[] = "AutoSaveSetup";
constexpr int kTwipsPerPoint = 20;

FontSettings DefaultFonts()
{
    LOGFONT base{};
    base.lfHeight = std::atoi(LoadText(IDS_PANEL_FONT_HEIGHT));
    lstrcpyn(base.lfFaceName, LoadText(IDS_PANEL_FONT_FACE), LF_FACESIZE);

    FontSettings fonts{.panel = base, .header = base, .hexEditor = base};
    fonts.editor.cbSize = sizeof fonts.editor;
    fonts.editor.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR |
                          CFM_FACE | CFM_OFFSET;
    fonts.editor.yHeight = std::atoi(LoadText(IDS_EDITOR_FONT_POINTS)) * kTwipsPerPoint;
    lstrcpyn(fonts.editor.szFaceName, LoadText(IDS_EDITOR_FONT_FACE), LF_FACESIZE);
    return fonts;
}

/// A damaged value must not make anyone read past a face name or past the structure.
void MakeSafe(FontSettings& fonts)
{
    for (char* face :
         {fonts.panel.lfFaceName, fonts.header.lfFaceName, fonts.hexEditor.lfFaceName, fonts.editor.szFaceName})
        face[LF_FACESIZE - 1] = '\0';
    fonts.editor.cbSize = sizeof fonts.editor;
}

void ExchangeColors(auto& colors, const auto& exchange)
{
    exchange("Background Colour", colors.background);
    exchange("Foreground Colour", colors.foreground);
    exchange("Normaltext Colour", colors.normalText);
    exchange("Inverttext Colour", colors.invertedText);
    exchange("Hilitetext Colour", colors.markedText);
    exchange("Inverthilite Colour", colors.invertedMarkedText);
    exchange("Normalback Colour", colors.normalBackground);
    exchange("Invertback Colour", colors.invertedBackground);
    exchange("Dostext    Colour", colors.commandLineText);
    exchange("Dosback    Colour", colors.commandLineBackground);
}

void ExchangeConfirmations(auto& confirmations, const auto& exchange)
{
    exchange("Copy", confirmations.copy);
    exchange("Move", confirmations.move);
    exchange("Delete", confirmations.deleteFiles);
    exchange("Delete Subdirectories", confirmations.deleteSubdirectories);
    exchange("Exit", confirmations.exit);
}

void ExchangeScreen(auto& screen, const auto& exchange)
{
    exchange("Title Bar", screen.titleBar);
    exchange("Tab Bar", screen.tabBar);
    exchange("Panel Status Bar", screen.panelStatusBar);
    exchange("Status Bar", screen.statusBar);
    exchange("Tool Bar", screen.toolBar);
    exchange("Dos Bar", screen.dosBar);
    exchange("Button Bar", screen.buttonBar);
    exchange("View Clock", screen.viewClock);
}

void ExchangePanel(auto& panel, const auto& exchange)
{
    exchange("Show Hidden Files", panel.showHiddenFiles);
    exchange("Insert Moves Down", panel.insertMovesDown);
    exchange("Select Directories", panel.selectDirectories);
    exchange("Auto Change Directories", panel.autoChangeDirectories);
    exchange("Original Case", panel.originalCase);
}

void ExchangeWindow(auto& window, const auto& exchange)
{
    exchange("CmdShow", window.cmdShow);
    exchange("xFrame", window.x);
    exchange("yFrame", window.y);
    exchange("cxFrame", window.width);
    exchange("cyFrame", window.height);
    exchange("SplitterPos", window.splitterPos);
    exchange("Frame", window.placement);
    exchange("Type 00", window.paneKinds[0][0]);
    exchange("Type 01", window.paneKinds[0][1]);
    exchange("Type 10", window.paneKinds[1][0]);
    exchange("Type 11", window.paneKinds[1][1]);
    exchange("Splitters", window.splitters);
    exchange("Col 1", window.columnShown[0]);
    exchange("Col 2", window.columnShown[1]);
}

template <class Section>
void ExchangeSettings(auto& settings)
{
    const Section fonts{"settings\\fonts"};
    fonts("Header Font", settings.fonts.header);
    fonts("Panel Font", settings.fonts.panel);
    fonts("Editor Font", settings.fonts.editor);

    const Section printing{"settings\\printing"};
    printing("Page Settings", settings.page);
    printing("Page Units", settings.metricPageUnits);

    const Section compression{"settings\\compression"};
    compression("Storage Method", settings.compression.storageMethod);
    compression("Password Protection", settings.compression.passwordProtection);

    const Section editor{"settings\\editor"};
    editor("Hex Editor Font", settings.fonts.hexEditor);
    editor("Editor Type", settings.editor.type);
    editor("Editor Name", settings.editor.name);

    const Section mode{"settings\\mode"};
    mode("ALT Key Purpose", settings.mode.altKeyPurpose);
    mode("Select Mouse Button", settings.mode.selectMouseButton);

    ExchangeColors(settings.colors, Section{"settings\\colors"});
    ExchangeConfirmations(settings.confirmations, Section{"settings\\confirmations"});
    ExchangeScreen(settings.screen, Section{"settings\\screen"});
    ExchangePanel(settings.panel, Section{"settings\\panel"});
    ExchangeWindow(settings.window, Section{"settings\\windows"});
}

CString FilterSection(int slot)
{
    return slot < CRegistry::kUnnamedFilter ? FormatText("Templates\\%d", slot)
                                            : FormatText("Filters\\%d", slot - CRegistry::kUnnamedFilter);
}

} // namespace

CRegistry::~CRegistry()
{
    // A start that failed early must not replace the user's settings by the defaults.
    if (m_loaded)
        StoreSettings(false);
}

void CRegistry::LoadSettings()
{
    const auto splitters = window.splitters;
    *this = CRegistry();
    window.splitters = splitters;
    fonts = DefaultFonts();

    ExchangeSettings<ProfileReader>(*this);
    MakeSafe(fonts);
    for (int slot = kFirstTemplate; slot < std::ssize(filters); ++slot)
        filters[slot].LoadFilter(FilterSection(slot));
    m_loaded = true;
}

void CRegistry::StoreSettings(bool force) const
{
    if (!force && !GetAutoSaveSetup())
        return;
    ExchangeSettings<ProfileWriter>(*this);
    for (int slot = kFirstTemplate; slot < std::ssize(filters); ++slot)
        filters[slot].SaveFilter(FilterSection(slot));
}

bool CRegistry::GetAutoSaveSetup()
{
    return AfxGetApp()->GetProfileInt(kGeneralSection, kAutoSaveEntry, true) != 0;
}

void CRegistry::SetAutoSaveSetup(bool automatic)
{
    AfxGetApp()->WriteProfileInt(kGeneralSection, kAutoSaveEntry, automatic);
}

CRegistry* AfxGetRegistry()
{
    return &GetHostApp().GetSettings();
}
