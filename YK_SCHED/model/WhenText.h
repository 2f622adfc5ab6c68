#pragma once

#include "model/SchedTime.h"

enum class WhenForm {
    Short, ///< for a column: "Today at 10:00"
    Long,  ///< to go on from a sentence: " today at 10:00"
};

CString GetWhenText(SchedTime time, WhenForm form, SchedTime now);

/// The date in one of the user's formats, DATE_SHORTDATE or DATE_LONGDATE.
CString FormatDate(SchedTime time, DWORD format);
