/*
 * Moves filter criteria between a CFilter and the controls of three dialog pages. Load fills a
 * page and Save reads it back, so controls must exist before either is called. The page of dates
 * and sizes does more: leaving a field checks its text, and an unreadable one is removed but
 * remembered until TakeDroppedBound hands it out. Its mode decides whether the dates are typed or
 * computed from a number and a unit.
 */
#include "filter/CriteriaPages.h"

#include "resources/DialogIds.h"
#include "resources/FilterIds.h"
#include "util/DateText.h"
#include "util/NumberText.h"

#include <chrono>

namespace {

struct AttributeBox {
    UINT id;
    DWORD bit;
};

// Load and Save both walk this table, so an attribute needs an entry here to be shown and kept.
constexpr AttributeBox kAttributeBoxes[] = {
    {IDC_FILTER_READ_ONLY, FILE_ATTRIBUTE_READONLY}, {IDC_FILTER_HIDDEN, FILE_ATTRIBUTE_HIDDEN},
    {IDC_FILTER_SYSTEM, FILE_ATTRIBUTE_SYSTEM},      {IDC_FILTER_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY},
    {IDC_FILTER_ARCHIVE, FILE_ATTRIBUTE_ARCHIVE},    {IDC_FILTER_NORMAL, FILE_ATTRIBUTE_NORMAL},
};

struct TimeUnit {
    UINT nameId;
    std::chrono::seconds length;
};

// A year counts as 365 days, so leap days are left out.
constexpr TimeUnit kTimeUnits[] = {
    {IDS_FILTER_YEARS, std::chrono::days(365)},    {IDS_FILTER_WEEKS, std::chrono::weeks(1)},
    {IDS_FILTER_DAYS, std::chrono::days(1)},       {IDS_FILTER_HOURS, std::chrono::hours(1)},
    {IDS_FILTER_MINUTES, std::chrono::minutes(1)}, {IDS_FILTER_SECONDS, std::chrono::seconds(1)},
};

// These two are positions in the radio group, starting at the button for "between", and are also
// what the filter stores.
constexpr int kBetweenDates = 0;
constexpr int kInTheLast = 1;
constexpr int kDecimal = 10;

/// Empty, which is no bound, for a time outside the calendar.
CString DateText(int64_t time)
{
    CString text;
    ConvertDateToString(time, text);
    return text;
}

} // namespace

CNameAttributesDlg::CNameAttributesDlg() : CYKDialog(IDD_FILTER_NAMES) {}

void CNameAttributesDlg::Load(const CFilter& filter) const
{
    SetDlgItemText(IDC_FILTER_INCLUDE, filter.GetInclude());
    SetDlgItemText(IDC_FILTER_EXCLUDE, filter.GetExclude());
    for (const AttributeBox& box : kAttributeBoxes)
        CheckDlgButton(box.id, filter.GetAttribute() & box.bit);
}

void CNameAttributesDlg::Save(CFilter& filter) const
{
    filter.SetInclude(GetDlgItemText(IDC_FILTER_INCLUDE));
    filter.SetExclude(GetDlgItemText(IDC_FILTER_EXCLUDE));
    // The value is built from zero, so a bit without a box in the table does not survive a save.
    DWORD attributes = 0;
    for (const AttributeBox& box : kAttributeBoxes) {
        if (IsDlgButtonChecked(box.id))
            attributes |= box.bit;
    }
    filter.SetAttribute(attributes);
}

CContainsDlg::CContainsDlg() : CYKDialog(IDD_FILTER_CONTAINS) {}

bool CContainsDlg::OnInitDialog()
{
    AddHistory(IDC_FILTER_CONTAINING, "MRU\\Filters\\Containing");
    return CYKDialog::OnInitDialog();
}

void CContainsDlg::Load(const CFilter& filter) const
{
    SetDlgItemText(IDC_FILTER_CONTAINING, filter.GetContaining());
    CheckDlgButton(IDC_FILTER_CASE_SENSITIVE, filter.GetCaseSensitive());
    CheckDlgButton(IDC_FILTER_REGULAR_EXPRESSION, filter.GetRegularExpression());
    CheckDlgButton(IDC_FILTER_TEXT_ONLY, filter.GetTextOnly());
}

void CContainsDlg::Save(CFilter& filter) const
{
    filter.SetContaining(GetDlgItemText(IDC_FILTER_CONTAINING));
    filter.SetCaseSensitive(IsDlgButtonChecked(IDC_FILTER_CASE_SENSITIVE));
    filter.SetRegularExpression(IsDlgButtonChecked(IDC_FILTER_REGULAR_EXPRESSION));
    filter.SetTextOnly(IsDlgButtonChecked(IDC_FILTER_TEXT_ONLY));
}

CDateDlg::CDateDlg() : CYKDialog(IDD_FILTER_DATES) {}

const MessageMap& CDateDlg::GetMessageMap() const
{
    // The two date fields share one handler, as do the two size fields; the handler gets the id of
    // the field that was left. The number and the unit recompute the dates both on a choice and on
    // losing the focus.
    static const MessageMap map = MessageMapFor<CDateDlg>(CYKDialog::GetMessageMap())
                                      .CommandRange(IDC_FILTER_BETWEEN, IDC_FILTER_IN_THE_LAST, &CDateDlg::OnModeChosen)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_AFTER, &CDateDlg::OnDateLeft)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_BEFORE, &CDateDlg::OnDateLeft)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_ABOVE, &CDateDlg::OnSizeLeft)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_BELOW, &CDateDlg::OnSizeLeft)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_NUMBER, &CDateDlg::ComputeDates)
                                      .Control(CBN_SELCHANGE, IDC_FILTER_NUMBER, &CDateDlg::OnNumberChosen)
                                      .Control(CBN_KILLFOCUS, IDC_FILTER_UNIT, &CDateDlg::ComputeDates)
                                      .Control(CBN_SELCHANGE, IDC_FILTER_UNIT, &CDateDlg::ComputeDates);
    return map;
}

void CDateDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Radio(exchange, IDC_FILTER_BETWEEN, m_mode);
    DDX_Control(exchange, IDC_FILTER_NUMBER, m_number);
    DDX_Control(exchange, IDC_FILTER_UNIT, m_unit);
}

bool CDateDlg::OnInitDialog()
{
    // The base class comes first because m_unit, which is filled below, is attached to its control
    // through DoDataExchange.
    CYKDialog::OnInitDialog();
    AddHistory(IDC_FILTER_AFTER, "MRU\\Filters\\After");
    AddHistory(IDC_FILTER_BEFORE, "MRU\\Filters\\Before");
    AddHistory(IDC_FILTER_NUMBER, "MRU\\Filters\\Number");
    AddHistory(IDC_FILTER_UNIT, "MRU\\Filters\\Units");
    AddHistory(IDC_FILTER_ABOVE, "MRU\\Filters\\Above");
    AddHistory(IDC_FILTER_BELOW, "MRU\\Filters\\Below");
    for (const TimeUnit& unit : kTimeUnits)
        m_unit.AddString(LoadText(unit.nameId));
    // False tells Windows that it should not set the focus itself.
    return false;
}

void CDateDlg::Load(const CFilter& filter)
{
    // Texts dropped earlier belong to the values that are being replaced, and must not raise an
    // alert for the new ones.
    m_dropped.clear();
    SetDlgItemText(IDC_FILTER_AFTER, filter.GetAfter());
    SetDlgItemText(IDC_FILTER_BEFORE, filter.GetBefore());
    SetDlgItemText(IDC_FILTER_ABOVE, filter.GetAbove());
    SetDlgItemText(IDC_FILTER_BELOW, filter.GetBelow());
    // A filter keeps only the dates that these two gave.
    m_number.SetWindowText("");
    m_unit.SetCurSel(CControl::kNone);
    // Any stored type other than "in the last" is shown as "between", so m_mode stays one of the
    // two known values.
    m_mode = filter.GetDateSearchType() == kInTheLast ? kInTheLast : kBetweenDates;
    // Passes m_mode to the radio buttons. The fields are enabled after it by the same value.
    UpdateData(false);
    EnableFieldsOfMode();
}

void CDateDlg::Save(CFilter& filter)
{
    // Fetches the checked radio button into m_mode, which is stored at the end.
    UpdateData();
    filter.SetAfter(GetDlgItemText(IDC_FILTER_AFTER));
    filter.SetBefore(GetDlgItemText(IDC_FILTER_BEFORE));
    filter.SetAbove(GetDlgItemText(IDC_FILTER_ABOVE));
    filter.SetBelow(GetDlgItemText(IDC_FILTER_BELOW));
    filter.SetDateSearchType(m_mode);
}

void CDateDlg::OnModeChosen()
{
    UpdateData();
    EnableFieldsOfMode();
    // Only the number and the unit are emptied. Dates that they produced stay in their fields,
    // where they can now be edited.
    if (m_mode == kBetweenDates) {
        m_number.SetWindowText("");
        m_unit.SetCurSel(CControl::kNone);
    }
}

void CDateDlg::EnableFieldsOfMode() const
{
    // In the other mode the date fields are disabled but still show the computed bounds, and Save
    // reads them from there.
    GetDlgItem(IDC_FILTER_AFTER).EnableWindow(m_mode == kBetweenDates);
    GetDlgItem(IDC_FILTER_BEFORE).EnableWindow(m_mode == kBetweenDates);
    m_number.EnableWindow(m_mode == kInTheLast);
    m_unit.EnableWindow(m_mode == kInTheLast);
}

void CDateDlg::OnDateLeft(UINT id)
{
    // A readable date is written back in the form that DateText gives it. The last argument tells
    // the converter whether it is reading the lower bound.
    if (CTime time; ConvertStringToDate(GetDlgItemText(id), &time, id == IDC_FILTER_AFTER))
        SetDlgItemText(id, DateText(time.GetTime()));
    else
        DropBound(id);
}

void CDateDlg::OnSizeLeft(UINT id)
{
    // The number is not used: a readable size stays as it was typed, and only an unreadable one is
    // removed.
    if (uint64_t size = 0; !ConvertStringToSize(GetDlgItemText(id), &size))
        DropBound(id);
}

void CDateDlg::DropBound(UINT id)
{
    // An empty field also ends up here if its text is not accepted, but it held no bound, so
    // nothing is remembered.
    if (CString text = GetDlgItemText(id).Trim(); !text.IsEmpty())
        m_dropped.push_back({id, std::move(text)});
    SetDlgItemText(id, "");
}

std::optional<CDateDlg::DroppedBound> CDateDlg::TakeDroppedBound()
{
    // A field that has been filled again needs no alert any more. What remains is answered from
    // the newest on: if After and then Below were dropped, the first call gives Below and the next
    // After. As the entry is removed, a user who leaves the field empty is not stopped by it
    // again.
    std::erase_if(m_dropped, [this](const DroppedBound& bound) { return !GetDlgItemText(bound.fieldId).IsEmpty(); });
    if (m_dropped.empty())
        return std::nullopt;
    const DroppedBound bound = m_dropped.back();
    m_dropped.pop_back();
    return bound;
}

void CDateDlg::OnNumberChosen() const
{
    // The field gets the chosen text only after this notification.
    m_number.SetWindowText(m_number.GetText(m_number.GetCurSel()));
    ComputeDates();
}

void CDateDlg::ComputeDates() const
{
    const int unit = m_unit.GetCurSel();
    // Reads the leading digits, so "3x" counts as 3 and a text without digits as 0.
    const int64_t number = std::strtol(m_number.GetWindowText(), nullptr, kDecimal);
    // With 2 and weeks this is 2 * 604800 = 1209600 seconds. Without a unit it is 0, which makes
    // both bounds the present time.
    const int64_t seconds = unit == CControl::kNone ? 0 : number * kTimeUnits[unit].length.count();
    const int64_t now = CTime::GetCurrentTime().GetTime();
    SetDlgItemText(IDC_FILTER_BEFORE, DateText(now));
    SetDlgItemText(IDC_FILTER_AFTER, DateText(now - seconds));
}
