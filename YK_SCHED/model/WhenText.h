#pragma once

#include "model/SchedTime.h"

enum class WhenForm {
    Short, ///< for a column: "Today at 10:00"
    Long,  ///< to go on from a sentence: " today at 10:00"
};

CString GetWhenText(SchedTime time, WhenForm form, SchedTime now);

/// A part that begins with a blank, such as the long when-text or a time of day, for a place in a sentence that has a
/// blank before it already.
inline CString WithoutLeadingBlank(CString part)
{
    return part.TrimLeft(" ");
}

/// The date in one of the user's formats, DATE_SHORTDATE or DATE_LONGDATE.
CString FormatDate(SchedTime time, DWORD format);
