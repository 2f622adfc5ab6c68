#include "model/SchedSemaphore.h"

#include "model/SchedStore.h"

namespace {

constexpr char kIdValue[] = "Key";
constexpr char kStateValue[] = "State";
constexpr char kNameValue[] = "Name";
constexpr char kDescriptionValue[] = "Description";
constexpr LONG kMaxCount = 2;

std::optional<std::uint32_t> ReadWord(const CRegKey& key, const char* name)
{
    const auto bytes = ReadRegBinary(key, name, sizeof(std::uint32_t));
    return bytes ? std::optional(ByteReader(*bytes).ReadU32()) : std::nullopt;
}

bool WriteWord(const CRegKey& key, const char* name, std::uint32_t value)
{
    Bytes bytes;
    ByteWriter(bytes).WriteU32(value);
    return WriteRegBinary(key, name, bytes);
}

} // namespace

UniqueKernelObject CSchedSemaphore::CreateHandle(const CString& name, bool on)
{
    return UniqueKernelObject(CreateSemaphoreA(nullptr, on ? 1 : 0, kMaxCount, name));
}

CSchedSemaphore::~CSchedSemaphore()
{
    SaveState();
}

bool CSchedSemaphore::Load(CRegKey key)
{
    const auto name = ReadRegString(key, kNameValue);
    const auto description = ReadRegString(key, kDescriptionValue);
    const auto id = ReadWord(key, kIdValue);
    const auto state = ReadWord(key, kStateValue);
    if (!name || !description || !id || !state)
        return false;

    const std::scoped_lock lock(m_mutex);
    m_handle = CreateHandle(*name, *state != 0);
    if (!m_handle)
        return false;
    m_id = *id;
    m_externalName = *name;
    m_description = *description;
    m_key = std::move(key);
    return true;
}

bool CSchedSemaphore::Create(const CString& description, bool on, const char* externalName)
{
    const std::scoped_lock lock(m_mutex);
    const CRegKey section = GetSemaphoresSectionKey();
    m_id = section ? FindFreeId(section, MakeSemaphoreKeyName) : kNoSemaphore;
    if (m_id == kNoSemaphore)
        return false;

    const CString keyName = MakeSemaphoreKeyName(m_id);
    m_key = CRegKey::Create(section.Get(), keyName);
    m_externalName = externalName ? CString(externalName) : keyName;
    m_handle = CreateHandle(m_externalName, on);
    if (m_handle && WriteWord(m_key, kIdValue, m_id) && SetDescription(description) &&
        WriteRegString(m_key, kNameValue, m_externalName) && SaveState())
        return true;
    DeleteKey();
    return false;
}

bool CSchedSemaphore::DeleteKey()
{
    const std::scoped_lock lock(m_mutex);
    if (!GetSemaphoresSectionKey().DeleteTree(MakeSemaphoreKeyName(m_id)))
        return false;
    m_key = {};
    return true;
}

// The system has no call that reads a count: one is taken and put back at once.
bool CSchedSemaphore::IsOn() const
{
    const std::scoped_lock lock(m_mutex);
    if (!TakeOne())
        return false;
    ReleaseSemaphore(m_handle.Get(), 1, nullptr);
    return true;
}

void CSchedSemaphore::SetState(bool on)
{
    const std::scoped_lock lock(m_mutex);
    if (on) {
        // Adding first and taking the surplus back keeps it On for the others throughout.
        LONG surplus = kMaxCount - 1;
        ReleaseSemaphore(m_handle.Get(), 1, &surplus);
        while (surplus > 0 && TakeOne())
            --surplus;
    } else {
        while (TakeOne()) {
        }
    }
    SaveState();
}

CString CSchedSemaphore::GetExternalName() const
{
    const std::scoped_lock lock(m_mutex);
    return m_externalName;
}

bool CSchedSemaphore::SetExternalName(const CString& name)
{
    const std::scoped_lock lock(m_mutex);
    const bool on = IsOn();
    UniqueKernelObject handle = CreateHandle(name, on);
    if (!handle || !WriteRegString(m_key, kNameValue, name))
        return false;
    m_handle = std::move(handle);
    m_externalName = name;
    // A semaphore that another program holds open has kept its own count.
    SetState(on);
    return true;
}

CString CSchedSemaphore::GetDescription() const
{
    const std::scoped_lock lock(m_mutex);
    return m_description;
}

bool CSchedSemaphore::SetDescription(const CString& description)
{
    const std::scoped_lock lock(m_mutex);
    if (!WriteRegString(m_key, kDescriptionValue, description))
        return false;
    m_description = description;
    return true;
}

bool CSchedSemaphore::TakeOne() const
{
    return m_handle && WaitForSingleObject(m_handle.Get(), 0) == WAIT_OBJECT_0;
}

bool CSchedSemaphore::SaveState() const
{
    return m_key && WriteWord(m_key, kStateValue, IsOn());
}
