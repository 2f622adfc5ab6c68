/*
 * Keeps the scheduler's sounds in the current user's registry, each in two places: a label under
 * EventLabels and a file under the program's key in the sound scheme. A sound counts as registered
 * when its label can be read, and both ListSounds and RegisterDefaultSounds go by that.
 * PlaySoundEvent looks at the file alone. The label and the file are each the default value of
 * their key.
 */
#include "model/SoundEvents.h"

#include "framework/Path.h"
#include "framework/RegKey.h"
#include "model/Autostart.h"
#include "model/SchedStore.h"
#include "res/SchedIds.h"

#include <mmsystem.h>

namespace {

constexpr char kSchemePath[] = "AppEvents\\Schemes\\Apps\\RERodedudar";
constexpr char kSchemeLabel[] = "RE Rodedudar";

struct BuiltInSound {
    int number;
    UINT labelId;
    const char* fileName;
};

constexpr BuiltInSound kBuiltInSounds[] = {
    {kDayChime, IDS_SOUND_DAY_CHIME, "Daytime.wav"},   {kNightChime, IDS_SOUND_NIGHT_CHIME, "Nighttim.wav"},
    {kLaunchSound, IDS_SOUND_LAUNCH, "AtStart.wav"},   {kNotLaunchedSound, IDS_SOUND_NOT_LAUNCHED, "Failed.wav"},
    {kSuccessSound, IDS_SOUND_SUCCESS, "Success.wav"}, {kFailureSound, IDS_SOUND_FAILURE, "Failure.wav"},
};

CString GetLabelKeyPath(int sound)
{
    return FormatText("AppEvents\\EventLabels\\RERodedudarSound%d", sound);
}

CString GetEventKeyPath(int sound)
{
    return FormatText("%s\\RERodedudarSound%d", kSchemePath, sound);
}

// Windows keeps the file that is now assigned to an event in the event's subkey ".current".
CString GetFileKeyPath(int sound)
{
    return GetEventKeyPath(sound) + "\\.current";
}

// Leaves `text` untouched when there is no value. An empty value counts as found.
bool ReadDefaultValue(const CString& keyPath, CString& text)
{
    const std::optional<CString> value = ReadRegString(CRegKey::Open(HKEY_CURRENT_USER, keyPath), nullptr);
    if (value)
        text = *value;
    return value.has_value();
}

bool WriteDefaultValue(const char* keyPath, const char* text)
{
    return WriteRegString(CRegKey::Create(HKEY_CURRENT_USER, keyPath), nullptr, text);
}

/// The key of the program's events in the sound scheme, made with its label when it is missing.
CRegKey OpenSchedulerEventsKey()
{
    if (CRegKey key = CRegKey::Open(HKEY_CURRENT_USER, kSchemePath))
        return key;
    CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kSchemePath);
    // If the label cannot be written the answer is an empty key, which WriteSoundEvent takes as
    // failure.
    return WriteRegString(key, nullptr, kSchemeLabel) ? std::move(key) : CRegKey();
}

} // namespace

std::vector<SoundLabel> ListSounds(int nextFreeSound)
{
    std::vector<SoundLabel> sounds;
    // Numbers without a label, such as those of deleted sounds, are passed over, so the list may
    // have gaps in its numbering.
    for (int sound = kDayChime; sound < nextFreeSound; ++sound) {
        if (CString label; ReadSoundLabel(sound, label))
            sounds.push_back({sound, label});
    }
    return sounds;
}

bool ReadSoundLabel(int sound, CString& label)
{
    return ReadDefaultValue(GetLabelKeyPath(sound), label);
}

bool ReadSoundPath(int sound, CString& path)
{
    return ReadDefaultValue(GetFileKeyPath(sound), path);
}

bool WriteSoundEvent(int sound, const CString& label, const char* path)
{
    // The scheme key comes first, so that it has its label before an event is put under it.
    if (!OpenSchedulerEventsKey() || !WriteDefaultValue(GetLabelKeyPath(sound), label))
        return false;
    CString existing;
    // Without a path, a file that is already assigned stays, and so does an empty assignment. If
    // there is none at all, an empty one is written below, so that the event exists in the scheme
    // and a file can be assigned to it.
    if (!path && ReadSoundPath(sound, existing))
        return true;
    return WriteDefaultValue(GetFileKeyPath(sound), path ? path : "");
}

bool DeleteSoundEvent(int sound)
{
    // The label goes last: if the event's key cannot be deleted, the sound keeps its label and is
    // still listed, so the deletion can be tried again.
    return CRegKey::DeleteTree(HKEY_CURRENT_USER, GetEventKeyPath(sound)) &&
           CRegKey::DeleteTree(HKEY_CURRENT_USER, GetLabelKeyPath(sound));
}

void RegisterDefaultSounds()
{
    const CString folder = WithoutLastElement(ProgramPath());
    for (const BuiltInSound& sound : kBuiltInSounds) {
        CString label;
        // The label decides, not the file. A built-in sound whose file the user has cleared still
        // has its label and therefore stays silent.
        if (!ReadSoundLabel(sound.number, label))
            WriteSoundEvent(sound.number, LoadText(sound.labelId), folder + sound.fileName);
    }
}

void PlaySoundEvent(int sound)
{
    CString path;
    // An empty path means that no file is assigned. As the sound plays asynchronously, starting it
    // cuts off one that this program is still playing.
    if (sound != kNoSound && ReadSoundPath(sound, path) && !path.IsEmpty())
        PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC);
}
