#pragma once

#include "framework/Dialog.h"
#include "model/TaskData.h"

/// Asks whether a new task is a program or a message.
class CNewTaskDlg : public CDialog {
public:
    CNewTaskDlg();

    TaskKind GetKind() const { return m_isProgram ? TaskKind::Program : TaskKind::Message; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    bool m_isProgram = true;
};
