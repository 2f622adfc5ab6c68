#pragma once

#include "framework/WindowRef.h"
#include "model/SchedTask.h"

#include <span>

/// A check box that stands for a flag of a task.
struct FlagBox {
    UINT id;
    TaskFlag flag;
};

inline void ShowFlags(WindowRef dialog, std::span<const FlagBox> boxes, const CSchedTask& task)
{
    for (const FlagBox& box : boxes)
        dialog.CheckDlgButton(box.id, task.HasFlag(box.flag));
}

inline void ApplyFlags(WindowRef dialog, std::span<const FlagBox> boxes, CSchedTask& task)
{
    for (const FlagBox& box : boxes)
        task.SetFlag(box.flag, dialog.IsDlgButtonChecked(box.id));
}
