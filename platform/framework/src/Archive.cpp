#include "framework/Archive.h"

#include "framework/File.h"

namespace {

using Cause = CArchiveException::Cause;

constexpr std::size_t kBufferSize = 16 * 1024;

// The largest value of a length field says that a wider field follows.
constexpr std::uint8_t kWiderThanByte = 0xFF;
constexpr std::uint16_t kWiderThanWord = 0xFFFF;

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kWideTag = 0x7FFF;
constexpr std::uint16_t kClassFlag = 0x8000;
constexpr std::uint32_t kWideClassFlag = 0x8000'0000;

// Changed only while modules are loaded and unloaded.
std::vector<const CSerialClass*>& KnownClasses()
{
    static std::vector<const CSerialClass*> classes;
    return classes;
}

} // namespace

// Named here to be exported.
constexpr int CArchive::kMaxDepth;

CSerialClass::CSerialClass(const CRuntimeClass* runtimeClass, std::string_view name, std::uint16_t schema)
    : m_runtimeClass(runtimeClass), m_name(name), m_schema(schema)
{
    KnownClasses().push_back(this);
}

CSerialClass::~CSerialClass()
{
    std::erase(KnownClasses(), this);
}

const CSerialClass* CSerialClass::Find(std::string_view name)
{
    const auto found = std::ranges::find(KnownClasses(), name, &CSerialClass::m_name);
    return found == KnownClasses().end() ? nullptr : *found;
}

const CSerialClass* CSerialClass::Find(const CObject& object)
{
    const CSerialClass* nearest = nullptr;
    for (const CSerialClass* known : KnownClasses()) {
        if (object.IsKindOf(known->m_runtimeClass) &&
            (!nearest || known->m_runtimeClass->CreateObject()->IsKindOf(nearest->m_runtimeClass)))
            nearest = known;
    }
    return nearest;
}

CArchive::CArchive(CFile& file, Mode mode) : m_file(&file), m_output(mode == Mode::Store ? &m_buffer : nullptr) {}

void CArchive::Flush()
{
    if (!m_file)
        return;
    if (IsStoring())
        m_file->Write(m_buffer);
    else
        m_file->Seek(m_file->GetPosition() - m_input.size());
    m_input = {};
    m_buffer.clear();
}

CFile* CArchive::GetFile()
{
    Flush();
    return m_file;
}

void CArchive::Write(ByteSpan bytes)
{
    if (m_file && m_buffer.size() + bytes.size() > kBufferSize)
        GetFile()->Write(bytes);
    else
        ByteWriter(*m_output).WriteBytes(bytes);
}

void CArchive::Read(std::span<std::uint8_t> buffer)
{
    while (!buffer.empty()) {
        if (m_input.empty())
            Refill();
        const std::size_t count = std::min(buffer.size(), m_input.size());
        std::ranges::copy(m_input.first(count), buffer.begin());
        m_input = m_input.subspan(count);
        buffer = buffer.subspan(count);
    }
}

void CArchive::Refill()
{
    if (m_file) {
        m_buffer.resize(kBufferSize);
        m_input = ByteSpan(m_buffer).first(m_file->Read(m_buffer.data(), m_buffer.size()));
    }
    if (m_input.empty())
        throw CArchiveException(Cause::EndOfFile);
}

/// Refuses a size before anything is allocated for it, unless the input has that many bytes left.
void CArchive::Require(std::size_t count) const
{
    if (count > m_input.size() && (!m_file || m_file->GetPosition() + (count - m_input.size()) > m_file->GetLength()))
        throw CArchiveException(Cause::EndOfFile);
}

void CArchive::WriteCount(std::size_t count)
{
    if (!std::in_range<std::uint32_t>(count))
        throw CArchiveException(Cause::TooLarge);
    if (count < kWiderThanWord)
        *this << static_cast<std::uint16_t>(count);
    else
        *this << kWiderThanWord << static_cast<std::uint32_t>(count);
}

std::size_t CArchive::ReadCount()
{
    std::size_t count = Read<std::uint16_t>();
    if (count == kWiderThanWord)
        count = Read<std::uint32_t>();
    Require(count);
    return count;
}

CArchive& CArchive::operator<<(const CString& text)
{
    const std::size_t length = text.View().size();
    *this << static_cast<std::uint8_t>(std::min<std::size_t>(length, kWiderThanByte));
    if (length >= kWiderThanByte)
        WriteCount(length);
    Write(AsBytes(text));
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    const auto length = Read<std::uint8_t>();
    text = ReadText(length == kWiderThanByte ? ReadCount() : length);
    return *this;
}

CString CArchive::ReadText(std::size_t length)
{
    Bytes characters(length);
    Read(characters);
    return AsText(characters);
}

void CArchive::WriteObject(CObject* object)
{
    if (!object) {
        *this << kNullTag;
        return;
    }
    const CSerialClass* serialClass = CSerialClass::Find(*object);
    if (!serialClass)
        throw CArchiveException(Cause::BadClass);
    WriteClass(*serialClass);
    SerializeBody(*object);
}

void CArchive::WriteClass(const CSerialClass& serialClass)
{
    const auto known = std::ranges::find_if(m_classes, [&](const auto& entry) { return entry.second == &serialClass; });
    if (known == m_classes.end()) {
        *this << kNewClassTag << serialClass.m_schema << static_cast<std::uint16_t>(serialClass.m_name.size());
        Write(AsBytes(serialClass.m_name));
        m_classes[m_nextIndex++] = &serialClass;
    } else if (known->first < kWideTag) {
        *this << static_cast<std::uint16_t>(kClassFlag | known->first);
    } else {
        *this << kWideTag << (kWideClassFlag | known->first);
    }
}

std::unique_ptr<CObject> CArchive::ReadObjectOf(const CRuntimeClass& expected)
{
    const CSerialClass* serialClass = ReadClass();
    if (!serialClass)
        return nullptr;
    std::unique_ptr<CObject> object = serialClass->m_runtimeClass->CreateObject();
    if (!object || !object->IsKindOf(&expected))
        throw CArchiveException(Cause::BadClass);
    SerializeBody(*object);
    return object;
}

/// Null for the tag of a null pointer.
const CSerialClass* CArchive::ReadClass()
{
    const auto tag = Read<std::uint16_t>();
    if (tag == kNullTag)
        return nullptr;
    if (tag == kNewClassTag)
        return ReadNewClass();

    const std::uint32_t flag = tag == kWideTag ? kWideClassFlag : kClassFlag;
    const std::uint32_t reference = tag == kWideTag ? Read<std::uint32_t>() : tag;
    const auto known = m_classes.find(reference & ~flag);
    if (!(reference & flag) || known == m_classes.end())
        throw CArchiveException(Cause::BadIndex);
    return known->second;
}

const CSerialClass* CArchive::ReadNewClass()
{
    const auto schema = Read<std::uint16_t>();
    const CSerialClass* serialClass = CSerialClass::Find(ReadText(Read<std::uint16_t>()).View());
    if (!serialClass)
        throw CArchiveException(Cause::BadClass);
    if (schema != serialClass->m_schema)
        throw CArchiveException(Cause::BadSchema);
    return m_classes[m_nextIndex++] = serialClass;
}

void CArchive::SerializeBody(CObject& object)
{
    if (m_depth == kMaxDepth)
        throw CArchiveException(Cause::TooDeep);
    ++m_nextIndex;
    ++m_depth;
    object.Serialize(*this);
    --m_depth;
}
