#pragma once

#include "engine/Event.h"
#include "framework/String.h"
#include "res/SchedIds.h"

#include <optional>

/// The scheduler's message box, for any thread: topmost, and at least a second after the one before.
int SchedMessageBox(const CString& text, UINT flags, UINT captionId = IDS_CAPTION);

/// The same for a worker thread. Setting `dismiss` takes the box away, and the answer is then nothing.
std::optional<int> SchedMessageBox(const CString& text, UINT flags, UINT captionId, const CEvent& dismiss);
