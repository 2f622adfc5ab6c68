#include "model/SchedStore.h"

#include "framework/WinApp.h"
#include "model/SchedTime.h"

#include <algorithm>

namespace {

// Misspelt in every profile that exists, so it has to stay that way.
constexpr char kTasksSection[] = "Sheduled Tasks";
constexpr char kSemaphoresSection[] = "Semaphores";
constexpr int kIdsToProbe = 1001;

} // namespace

CRegKey GetTasksSectionKey()
{
    return AfxGetApp()->CreateProfileSection(kTasksSection);
}

CRegKey GetSemaphoresSectionKey()
{
    return AfxGetApp()->CreateProfileSection(kSemaphoresSection);
}

CString MakeTaskKeyName(std::uint32_t id)
{
    return FormatText("Task_%08X", id);
}

CString MakeSemaphoreKeyName(std::uint32_t id)
{
    return FormatText("Sem_%08X", id);
}

std::uint32_t FindFreeId(const CRegKey& section, CString (*makeKeyName)(std::uint32_t))
{
    const std::uint32_t first = std::max(static_cast<std::uint32_t>(GetCurrentSchedTime()), std::uint32_t{1});
    for (std::uint32_t id = first; id != first + kIdsToProbe; ++id) {
        if (!CRegKey::Open(section.Get(), makeKeyName(id)))
            return id;
    }
    return 0;
}

std::optional<CString> ReadRegString(const CRegKey& key, const char* name)
{
    return key.ReadString(name);
}

bool WriteRegString(const CRegKey& key, const char* name, const char* text)
{
    return key.WriteString(name, text);
}

std::optional<Bytes> ReadRegBinary(const CRegKey& key, const char* name, std::size_t size)
{
    std::optional<Bytes> bytes = key.ReadBinary(name);
    return bytes && bytes->size() == size ? bytes : std::nullopt;
}

bool WriteRegBinary(const CRegKey& key, const char* name, ByteSpan bytes)
{
    return key.WriteBinary(name, bytes);
}
