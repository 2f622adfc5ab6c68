#pragma once

#include "framework/String.h"

#include <vector>

// The scheduler's sounds are numbered events of the user's sound scheme, so that the control panel assigns their files.

constexpr int kNoSound = 0;
constexpr int kDayChime = 1;
constexpr int kNightChime = 2;
constexpr int kLaunchSound = 3;
constexpr int kNotLaunchedSound = 4;
constexpr int kSuccessSound = 5;
constexpr int kFailureSound = 6;
constexpr int kFirstUserSound = 7;

struct SoundLabel {
    int sound;
    CString label;
};

/// The sounds below a number that have a label, in order.
std::vector<SoundLabel> ListSounds(int nextFreeSound);

bool ReadSoundLabel(int sound, CString& label);
bool ReadSoundPath(int sound, CString& path);
/// Without a path the sound keeps the one that it has.
bool WriteSoundEvent(int sound, const CString& label, const char* path = nullptr);
bool DeleteSoundEvent(int sound);

/// Registers the built-in sounds that are not registered; the user's changes to the others stay.
void RegisterDefaultSounds();

/// Starts the sound's file, if it has one, and does not wait for its end.
void PlaySoundEvent(int sound);
