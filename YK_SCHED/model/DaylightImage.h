#pragma once

#include "model/SchedSettings.h"

#include <optional>

/// The main tray icon has one image for each third of the hours of sunrise and sunset.
constexpr int kMinutesPerIconStep = 20;
constexpr int kChimeFrameCount = 4;

/// From the hour after sunrise to the end of the sunset hour. Here and below, minute 59 belongs to the next hour.
bool IsDaytime(const CSchedSettings& settings, WallTime time);

/// The index, in the tray's bitmap, of the time of day or of a frame of the chime.
int GetMainIconImage(const CSchedSettings& settings, WallTime time, bool suspended, std::optional<int> chimeFrame = {});
