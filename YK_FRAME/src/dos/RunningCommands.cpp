#include "frame/RunningCommands.h"

#include <algorithm>

void CRunningCommands::Watch(UniqueKernelObject process)
{
    if (process)
        m_processes.push_back(std::move(process));
}

bool CRunningCommands::TakeEnded()
{
    const auto ended = [](const UniqueKernelObject& process) {
        return WaitForSingleObject(process.Get(), 0) != WAIT_TIMEOUT;
    };
    return std::erase_if(m_processes, ended) > 0;
}
