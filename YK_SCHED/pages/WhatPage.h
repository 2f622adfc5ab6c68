#pragma once

#include "common/PictureButton.h"
#include "framework/PropertySheet.h"
#include "model/SchedTask.h"

/// What a task runs or shows, and the options of its execution.
class CWhatPage : public CPropertyPage {
public:
    explicit CWhatPage(CSchedTask& task);

    void OnOK() override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    bool IsProgram() const { return m_task.GetKind() == TaskKind::Program; }
    void OnBrowse();

    CSchedTask& m_task;
    CPictureButton m_browse;
    CString m_description;
    CString m_commandLine;
    CString m_folder;
    int m_showMode = 0;
};
