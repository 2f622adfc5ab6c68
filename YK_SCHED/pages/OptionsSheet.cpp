#include "pages/OptionsSheet.h"

#include "SchedMessageBox.h"
#include "framework/MessageMap.h"
#include "pages/NumberEdit.h"
#include "res/PageIds.h"

namespace {

constexpr SpinEdit kGridInterval{IDC_GRID_INTERVAL, IDC_GRID_INTERVAL_SPIN, 0, 120};
constexpr SpinEdit kDayLimit{IDC_DAY_LIMIT, IDC_DAY_LIMIT_SPIN, 0, 100};
constexpr SpinEdit kWeekLimit{IDC_WEEK_LIMIT, IDC_WEEK_LIMIT_SPIN, 0, 100};
constexpr SpinEdit kSunrise{IDC_SUNRISE, IDC_SUNRISE_SPIN, 0, kHoursPerDay - 1};
constexpr SpinEdit kSunset{IDC_SUNSET, IDC_SUNSET_SPIN, 0, kHoursPerDay - 1};

void OnNumberChanged(CPropertyPage& page, UINT id)
{
    KeepDigitsOnly(page.GetDlgItem(id));
}

} // namespace

COptionsView::COptionsView(CSchedSettings& settings) : CPropertyPage(IDD_OPTIONS_DISPLAY), m_settings(settings) {}

const MessageMap& COptionsView::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COptionsView>(CPropertyPage::GetMessageMap())
                                      .Control(EN_CHANGE, IDC_GRID_INTERVAL, &OnNumberChanged)
                                      .Control(EN_CHANGE, IDC_DAY_LIMIT, &OnNumberChanged)
                                      .Control(EN_CHANGE, IDC_WEEK_LIMIT, &OnNumberChanged);
    return map;
}

bool COptionsView::OnInitDialog()
{
    kGridInterval.SetUp(*this, m_settings.GetGridInterval());
    kDayLimit.SetUp(*this, m_settings.GetDayViewLimit());
    kWeekLimit.SetUp(*this, m_settings.GetWeekViewLimit());
    CheckDlgButton(IDC_SINGLE_CLICK, m_settings.GetTrayClick() == TrayClick::Single);
    CheckDlgButton(IDC_DOUBLE_CLICK, m_settings.GetTrayClick() == TrayClick::Double);
    return true;
}

void COptionsView::OnOK()
{
    m_settings.SetGridInterval(kGridInterval.GetNumber(*this));
    m_settings.SetDayViewLimit(kDayLimit.GetNumber(*this));
    m_settings.SetWeekViewLimit(kWeekLimit.GetNumber(*this));
    m_settings.SetTrayClick(IsDlgButtonChecked(IDC_DOUBLE_CLICK) ? TrayClick::Double : TrayClick::Single);
}

COptionsAlarm::COptionsAlarm(CSchedSettings& settings) : CPropertyPage(IDD_OPTIONS_CHIMES), m_settings(settings) {}

const MessageMap& COptionsAlarm::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COptionsAlarm>(CPropertyPage::GetMessageMap())
                                      .Control(EN_CHANGE, IDC_SUNRISE, &OnNumberChanged)
                                      .Control(EN_CHANGE, IDC_SUNSET, &OnNumberChanged);
    return map;
}

bool COptionsAlarm::OnInitDialog()
{
    kSunrise.SetUp(*this, m_settings.GetSunrise());
    kSunset.SetUp(*this, m_settings.GetSunset());
    CheckDlgButton(IDC_CHIMES_ON, m_settings.AreChimesOn());
    CheckDlgButton(IDC_ANIMATION_ON, m_settings.IsAnimationOn());
    return true;
}

void COptionsAlarm::OnOK()
{
    m_settings.SetChimesOn(IsDlgButtonChecked(IDC_CHIMES_ON));
    m_settings.SetAnimationOn(IsDlgButtonChecked(IDC_ANIMATION_ON));
    if (!m_settings.SetDaylight(kSunrise.GetNumber(*this), kSunset.GetNumber(*this)))
        SchedMessageBox(LoadText(IDS_OPTIONS_INCORRECT), MB_OK | MB_ICONINFORMATION);
}

COptionsSheet::COptionsSheet(CSchedDoc& doc)
    : CPropertySheet(LoadText(IDS_CUSTOMIZE_CAPTION)), m_doc(doc), m_display(doc.GetSettings()),
      m_chimes(doc.GetSettings()), m_semaphores(doc.GetSchedule()), m_sounds(doc)
{
    AddPage(m_display);
    AddPage(m_chimes);
    AddPage(m_semaphores);
    AddPage(m_sounds);
    AddApplyButton();
}

const MessageMap& COptionsSheet::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<COptionsSheet>(CPropertySheet::GetMessageMap()).Command(ID_APPLY_NOW, [](COptionsSheet& sheet) {
            sheet.OnApplyNow();
        });
    return map;
}

void COptionsSheet::OnOK()
{
    if (OnApplyNow())
        EndDialog(IDOK);
}

bool COptionsSheet::OnApplyNow()
{
    if (!CPropertySheet::Apply())
        return false;
    m_doc.SaveSettings();
    m_doc.UpdateAllViews();
    return true;
}
