#include "engine/Chime.h"

#include "model/DaylightImage.h"
#include "res/SchedIds.h"

namespace {

/// The chime takes five seconds, and so ends on the hour.
constexpr SchedTime kChimeSecond = 55;
constexpr int kSecondsAfterChime = 14;

int GetSecondsToChime(SchedTime now)
{
    return static_cast<int>((kChimeSecond + kSecondsPerMinute - now % kSecondsPerMinute) % kSecondsPerMinute);
}

/// The nearest full minute counts, since a wait may end late.
int GetNearestMinute(SchedTime now)
{
    return ToWallTime(now + kSecondsPerMinute / 2).minute;
}

} // namespace

void ChimeThreadProc(CSchedEnvironment& environment, const CSchedSettings& settings, const CEvent& stop)
{
    while (!environment.Wait(stop, GetSecondsToChime(environment.Now()))) {
        const int minute = GetNearestMinute(environment.Now());
        if (settings.AreChimesOn() && minute == 0)
            environment.PostCommand(ID_CHIME);
        if (environment.Wait(stop, kSecondsAfterChime))
            return;
        if (settings.IsAnimationOn() && minute % kMinutesPerIconStep == 0)
            environment.PostCommand(ID_UPDATE_MAIN_ICON);
    }
}
