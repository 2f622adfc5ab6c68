#pragma once

#include "frame/Api.h"
#include "framework/Handle.h"

#include <vector>

/// The processes that commands of the command line have started, so that the panes can be read again once one of
/// them has ended: what it wrote is then there to be shown.
class YK_FRAME_API CRunningCommands {
public:
    CRunningCommands() = default;
    CRunningCommands(const CRunningCommands&) = delete;
    CRunningCommands& operator=(const CRunningCommands&) = delete;

    void Watch(UniqueKernelObject process);
    /// Whether any has ended since the last call that answered true. Never waits.
    bool TakeEnded();
    bool IsEmpty() const { return m_processes.empty(); }

private:
    std::vector<UniqueKernelObject> m_processes;
};
