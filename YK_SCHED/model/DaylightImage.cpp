#include "model/DaylightImage.h"

namespace {

enum TrayImage {
    kDayImage,
    kHighSunImage,
    kLowSunImage = 3,
    kNightImage,
    kDayChimeImages,
    kNightChimeImages = kDayChimeImages + kChimeFrameCount,
    kSuspendedImages = kNightChimeImages + kChimeFrameCount,
};

/// The chime starts a few seconds before the hour that it announces.
WallTime RoundLastMinute(WallTime time)
{
    if (time.minute == kMinutesPerHour - 1)
        return {.hour = (time.hour + 1) % kHoursPerDay};
    return time;
}

int GetSkyImage(const CSchedSettings& settings, WallTime time)
{
    const WallTime rounded = RoundLastMinute(time);
    const int step = rounded.minute / kMinutesPerIconStep;
    if (IsDaytime(settings, time))
        return rounded.hour == settings.GetSunset() ? kHighSunImage + step : kDayImage;
    return rounded.hour == settings.GetSunrise() ? kLowSunImage - step : kNightImage;
}

} // namespace

bool IsDaytime(const CSchedSettings& settings, WallTime time)
{
    const int hour = RoundLastMinute(time).hour;
    return settings.GetSunrise() < hour && hour <= settings.GetSunset();
}

int GetMainIconImage(const CSchedSettings& settings, WallTime time, bool suspended, std::optional<int> chimeFrame)
{
    const int chimeImages = IsDaytime(settings, time) ? kDayChimeImages : kNightChimeImages;
    const int image = chimeFrame ? chimeImages + *chimeFrame : GetSkyImage(settings, time);
    return suspended ? image + kSuspendedImages : image;
}
