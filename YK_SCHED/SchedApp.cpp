#include "SchedApp.h"

#include "SchedDoc.h"
#include "SchedFrame.h"
#include "framework/DocTemplate.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "model/Autostart.h"
#include "res/SchedIds.h"
#include "views/SchedViews.h"

#include <shlwapi.h>

namespace {

constexpr char kVendorKey[] = "Ostrevan\\Yarrek Kovist";

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUT) {}
};

CString GetProgramName()
{
    const CString path = ProgramPath();
    return std::string_view(PathFindFileNameA(path), PathFindExtensionA(path));
}

} // namespace

CSchedApp::CSchedApp() : CWinApp(GetProgramName())
{
    SetRegistryKey(kVendorKey);
}

const MessageMap& CSchedApp::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSchedApp>(CWinApp::GetMessageMap()).Command(ID_APP_ABOUT, [](CSchedApp&) {
            CAboutDlg().DoModal();
        });
    return map;
}

bool CSchedApp::InitInstance()
{
    if (const HWND running = FindWindow(GetSchedWindowClassName(), nullptr)) {
        RaiseSchedWindow(running);
        return false;
    }
    if (GetArguments() == kHideSwitch)
        SetShowCommand(SW_HIDE);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_SCHEDULER, RUNTIME_CLASS(CSchedDoc),
                                                        RUNTIME_CLASS(CSchedFrame), RUNTIME_CLASS(CSchedReportView)));
    return GetDocTemplates().back()->OpenDocumentFile() != nullptr;
}
