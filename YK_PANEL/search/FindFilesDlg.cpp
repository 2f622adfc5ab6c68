/*
 * Turns typed patterns, a stored filter and a place into one search, and takes a file panel to a
 * chosen result. DoDataExchange ties the fields to the controls: OnInitDialog writes the fields
 * out, and OnStart reads them back before it builds the criteria. OnGoToFile takes its record from
 * the list of results.
 */
#include "search/FindFilesDlg.h"

#include "frame/MainWnd.h"
#include "frame/YKView.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "resources/Commands.h"
#include "resources/DialogIds.h"
#include "resources/SearchIds.h"
#include "tree/TreeDialogs.h"

namespace {

constexpr char kHistorySection[] = "MRU\\Find Source";
constexpr int kHistoryLength = 4;

bool IsFilePanelView(const CYKView* view)
{
    return view && IsFilePanelKind(view->GetKindOfView());
}

/// Makes the active pane a file panel; null if that fails.
CYKView* OpenFilePanel()
{
    auto* main = dynamic_cast<CYKMainWnd*>(AfxGetMainWnd());
    if (!main)
        return nullptr;
    main->SendCommand(ID_PANEL_FILEPANEL);
    // Asked for after the command, which may have put another view into the active pane.
    CYKView* view = main->GetActivePanelView();
    return IsFilePanelView(view) ? view : nullptr;
}

} // namespace

CFindFilesDlg::CFindFilesDlg(CYKView* owner)
    : CSearchDlg(
          IDD_FIND_FILES,
          {.resultButton = IDC_FIND_GO_TO,
           .criteria = {IDC_FIND_PATTERNS, IDC_FIND_FILTER, IDC_SEARCH_LOCATION, IDC_BROWSE, IDC_FIND_WHOLE_DRIVE,
                        IDC_FIND_WITH_SUBFOLDERS, IDC_FIND_WITHOUT_SUBFOLDERS, IDC_FIND_TEXT_ONLY, IDC_FIND_DUPLICATES},
           .stretched = {IDC_FIND_PATTERNS, IDC_FIND_FILTER, IDC_SEARCH_LOCATION, IDC_FIND_WHERE_GROUP},
           .rightAligned = {IDC_BROWSE}}),
      m_owner(owner ? owner->GetSafeHwnd() : nullptr)
{
}

CFindFilesDlg::~CFindFilesDlg() = default;

const MessageMap& CFindFilesDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFindFilesDlg>(CSearchDlg::GetMessageMap())
                                      .Command(IDC_SEARCH_EDIT, &CFindFilesDlg::OnEditFilter)
                                      .Command(IDC_BROWSE, &CFindFilesDlg::OnBrowse)
                                      .Command(IDC_FIND_GO_TO, &CFindFilesDlg::OnGoToFile);
    return map;
}

void CFindFilesDlg::DoDataExchange(CDataExchange& exchange)
{
    CSearchDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FIND_PATTERNS, m_patternCombo);
    DDX_Control(exchange, IDC_FIND_FILTER, m_filterCombo);
    DDX_Control(exchange, IDC_BROWSE, m_browse);
    DDX_Text(exchange, IDC_FIND_PATTERNS, m_patternText);
    DDX_Text(exchange, IDC_SEARCH_LOCATION, m_locationText);
    DDX_Radio(exchange, IDC_FIND_WHOLE_DRIVE, m_where);
    DDX_Check(exchange, IDC_FIND_TEXT_ONLY, m_textFilesOnly);
    DDX_Check(exchange, IDC_FIND_DUPLICATES, m_findDuplicates);
}

bool CFindFilesDlg::OnInitDialog()
{
    CSearchDlg::OnInitDialog();
    m_patternCombo.Load(kHistorySection, kHistoryLength);
    m_location.SetItemHeights(m_patternCombo.GetItemHeight(CComboBox::kField));
    m_browse.LoadBitmap(IDB_BROWSE);
    m_browse.AssignBuddyControl(IDC_SEARCH_LOCATION);
    m_filterCombo.Fill();
    m_locationText = CurrentDirectory();
    // Copies the fields into the controls, so m_locationText must be set by now.
    UpdateData(false);
    m_patternCombo.SetEditSel(0, -1);
    return false;
}

void CFindFilesDlg::OnStart()
{
    UpdateData();
    CSearchCriteria criteria;
    if (!ParsePatternList(m_patternText, criteria.patterns, PatternSource::Typed)) {
        FileAlert(IDS_INVALID_PATTERN);
        GotoDlgCtrl(m_patternCombo);
        return;
    }
    const CFilter* filter = m_filterCombo.GetChosenFilter();
    // A fault in the filter ends the attempt before any search starts.
    if (filter && ReportFault(criteria.SetFromFilter(*filter), m_filterCombo.GetWindowText()))
        return;
    // Assigned after SetFromFilter, so that the dialog's own choices replace whatever the filter
    // has put into these members.
    criteria.locations = GetLocations();
    criteria.includeSubfolders = m_where != kWithoutSubfolders;
    criteria.textFilesOnly = m_textFilesOnly;
    StartSearch({std::move(criteria)}, m_findDuplicates ? Listing::Duplicates : Listing::All);
}

Locations CFindFilesDlg::GetLocations() const
{
    if (m_where != kWholeDrive)
        return ParseLocations(m_locationText);
    // The first path with a drive letter decides: a typed "D:\Work" searches all of D:, while a
    // network path gives way to the folder picked in the combo box, and that to the current
    // directory.
    for (const CString& path : {m_locationText, m_location.GetChosenFolder(), CurrentDirectory()}) {
        if (const char drive = DriveLetterOf(path))
            return {RootOfDrive(drive)};
    }
    return {};
}

// Clears the pattern only if a filter is chosen after editing and the text is still exactly "*.*";
// other typed patterns stay.
void CFindFilesDlg::OnEditFilter()
{
    // The typed patterns add to the filter's own, which beside "*.*" would decide nothing.
    if (m_filterCombo.Edit() && m_filterCombo.GetChosenFilter() && m_patternCombo.GetWindowText() == kEveryName)
        m_patternCombo.SetWindowText("");
}

void CFindFilesDlg::OnBrowse()
{
    // Without an answer the text stays as it is. A chosen directory goes into the control alone;
    // m_locationText follows when OnStart reads the controls.
    if (const auto directory = CTreeBrowseDlg(m_location.GetWindowText(), *this).Ask())
        m_location.SetWindowText(*directory);
}

void CFindFilesDlg::OnGoToFile()
{
    // With no record there is nowhere to go, and the dialog stays open.
    const CFoundFileRecord* file = m_list.GetRecord(m_list.GetFirstSelected());
    if (!file)
        return;
    // IsFilePanelView turns down null, so an owner that is missing leads to OpenFilePanel, just as
    // one of another kind does.
    auto* owner = FromHandle<CYKView>(m_owner);
    if (CYKView* panel = IsFilePanelView(owner) ? owner : OpenFilePanel())
        panel->GoToItem(file->folder + '\\', file->name);
    // Reached even if no panel could be had. The record must have been used by then, as nothing
    // here keeps a copy of it.
    OnCancel();
}
