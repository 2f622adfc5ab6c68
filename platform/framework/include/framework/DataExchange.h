#pragma once

#include "framework/Api.h"
#include "framework/WindowRef.h"

class CWnd;

/// One pass of a dialog's `DoDataExchange`.
class FRAMEWORK_API CDataExchange {
public:
    CDataExchange(HWND dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    /// True from the controls to the members, false the other way.
    bool IsSaving() const { return m_saving; }
    /// A control of the dialog, which is from now on the one that `Fail` returns to.
    WindowRef PrepareCtrl(UINT id);
    WindowRef LastControl() const { return m_control; }
    /// Shows why the input is refused, puts the focus on the control prepared last and abandons the pass.
    [[noreturn]] void Fail(const char* message);

private:
    WindowRef m_dialog;
    WindowRef m_control;
    bool m_saving;
};

/// Subclasses a control with an object, the first time round. A control that the template lacks is passed over.
FRAMEWORK_API void DDX_Control(CDataExchange& exchange, UINT id, CWnd& control);
FRAMEWORK_API void DDX_Text(CDataExchange& exchange, UINT id, CString& value);
FRAMEWORK_API void DDX_Check(CDataExchange& exchange, UINT id, bool& value);
/// The index of the checked button in the group that starts with `firstId`; -1 for none.
FRAMEWORK_API void DDX_Radio(CDataExchange& exchange, UINT firstId, int& value);

/// Checks the control exchanged last.
FRAMEWORK_API void DDV_MaxChars(CDataExchange& exchange, const CString& value, int maximum);
