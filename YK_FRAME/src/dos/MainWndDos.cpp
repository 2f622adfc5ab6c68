// The main window's side of the command line: running commands, and their history.

#include "dos/HistoryDlg.h"
#include "frame/DosCommand.h"
#include "frame/MainWnd.h"
#include "frame/Shell.h"
#include "framework/Path.h"

#include <algorithm>
#include <array>

namespace {

bool NamesBatchFile(const CString& name)
{
    return std::ranges::any_of(std::array{".bat", ".cmd"}, [&](const char* extension) {
        char found[MAX_PATH] = {};
        return SearchPath(nullptr, name, extension, sizeof found, found, nullptr) && ToLower(found).EndsWith(extension);
    });
}

} // namespace

void CYKMainWnd::DoDosCommand(const char* text)
{
    const CString command = CString(text).TrimLeft(" ");
    if (command.IsEmpty())
        return;
    m_history.Add(command);

    switch (ClassifyDosCommand(command)) {
    case DosCommandKind::Script:
        DoBatchFile(command);
        break;
    case DosCommandKind::BuiltIn:
        // Not shown: one from the user menu would stay on the line, in front of what is typed next.
        GetCmdLine()->HoldCommand(command);
        PostCommand(ID_CMDLINE_BUILT_IN);
        break;
    case DosCommandKind::Program:
        if (CBatchFiles::IsRefusedDirectory(CurrentDirectory()) && NamesBatchFile(command))
            DoBatchFile(FormatText("call \"%s\"", command));
        else if (auto process = StartWithShell(command, CurrentDirectory()))
            m_runningCommands.Watch(std::move(*process));
        else
            DoBatchFile(command);
        break;
    }
}

void CYKMainWnd::DoBatchFile(const char* text)
{
    const CString directory = CurrentDirectory();
    if (auto process = StartWithShell(m_batchFiles.Write(text, directory), directory))
        m_runningCommands.Watch(std::move(*process));
}

void CYKMainWnd::RereadAfterEndedCommands()
{
    // Not under a dialog, which may be in the middle of an operation on what the panes list.
    if (!IsWindowEnabled() || !m_runningCommands.TakeEnded())
        return;
    for (const CYKPaneInfo& cell : m_grid.Cells()) {
        if (cell.IsVisible() && !cell.IsEmpty())
            RefreshPane(*cell.GetFrame());
    }
}

void CYKMainWnd::OnStepThroughHistory(UINT command)
{
    if (const auto entry = command == ID_CMDLINE_PREVIOUS ? m_history.Previous() : m_history.Next()) {
        GetCmdLine()->SetCommand(*entry, false);
        SendCommand(ID_CMDLINE_FOCUS);
    }
}

void CYKMainWnd::OnHistory()
{
    CYKHistoryDlg dialog(m_history.GetEntries());
    if (dialog.DoModal() != IDOK || CString(dialog.GetChosenText()).Trim().IsEmpty())
        return;
    GetCmdLine()->SetCommand(dialog.GetChosenText(), false);
    GetCmdLine()->DoDosCommand();
}

void CYKMainWnd::OnHistoryKey()
{
    if (GetActiveView() && !IsEditorOrViewerKind(GetViewType()))
        OnHistory();
}
