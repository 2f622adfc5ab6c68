#include "pages/NumberEdit.h"

#include <cstdlib>

void SetEditNumber(WindowRef edit, int number)
{
    const CString text = FormatText("%d", number);
    edit.SetWindowText(text);
    edit.SendMessage(EM_SETSEL, 0, text.GetLength());
    edit.SendMessage(EM_SCROLLCARET);
}

int GetEditNumber(WindowRef edit)
{
    // Unlike atoi, this stops at the largest number.
    constexpr int kDecimal = 10;
    return std::strtol(edit.GetWindowText(), nullptr, kDecimal);
}

void KeepDigitsOnly(WindowRef edit)
{
    const CString text = edit.GetWindowText();
    const std::size_t end = text.View().find_first_not_of("0123456789");
    if (end == std::string_view::npos)
        return;
    edit.SetWindowText(text.Left(static_cast<int>(end)));
    edit.SendMessage(EM_SETSEL, end, end);
    MessageBeep(MB_ICONEXCLAMATION);
}

void SpinEdit::SetUp(WindowRef dialog, int number) const
{
    const WindowRef spin = dialog.GetDlgItem(spinId);
    spin.SendMessage(UDM_SETRANGE32, lower, upper);
    spin.SendMessage(UDM_SETBUDDY, dialog.GetDlgItem(editId).GetSafeHwnd());
    SetEditNumber(dialog.GetDlgItem(editId), number);
}

void SpinEdit::Enable(WindowRef dialog, bool enable) const
{
    dialog.GetDlgItem(editId).EnableWindow(enable);
    dialog.GetDlgItem(spinId).EnableWindow(enable);
}
