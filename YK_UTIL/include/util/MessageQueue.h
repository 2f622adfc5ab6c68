#pragma once

#include "util/Api.h"

/// Dispatches the messages that wait in this thread's queue, which keeps the windows alive during long work.
/// A request to quit stays in the queue.
YK_UTIL_API void CheckMessageQueue();
