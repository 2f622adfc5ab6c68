#include "obj/UnknownObject.h"

#include "framework/Bytes.h"
#include "obj/OpenObject.h"
#include "obj/PathNode.h"
#include "obj/SplitFormat.h"

#include <array>

namespace {

template <class Result>
Result NotSupported(Result result)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return result;
}

} // namespace

CUnknownObject::CUnknownObject(const char* name, obType type) : m_name(name), m_type(type) {}

bool CUnknownObject::Create(CreateMode)
{
    return NotSupported(false);
}

bool CUnknownObject::Remove()
{
    return NotSupported(false);
}

int CUnknownObject::Exists()
{
    return NotSupported(0);
}

HANDLE CUnknownObject::Open(OpenMode)
{
    return NotSupported(INVALID_HANDLE_VALUE);
}

std::optional<DWORD> CUnknownObject::Read(HANDLE, void*, DWORD)
{
    return NotSupported(std::nullopt);
}

DWORD CUnknownObject::Write(HANDLE, const void*, DWORD)
{
    return NotSupported(0);
}

bool CUnknownObject::Close(HANDLE)
{
    return NotSupported(false);
}

bool CUnknownObject::SetAttribute(DWORD)
{
    return NotSupported(false);
}

bool CUnknownObject::SetModifiedTime(HANDLE, const FILETIME&)
{
    return NotSupported(false);
}

DWORD CUnknownObject::GetAttribute()
{
    FillAttributes(false);
    return m_attributes;
}

uint64_t CUnknownObject::GetSize()
{
    FillAttributes(false);
    return m_size;
}

FILETIME CUnknownObject::GetModifiedTime()
{
    FillAttributes(false);
    return m_time;
}

void CUnknownObject::FillAttributes(bool) {}

void CUnknownObject::SetCachedAttributes(DWORD attributes, uint64_t size, const FILETIME& time)
{
    m_attributes = attributes;
    m_size = size;
    m_time = time;
    m_flags |= kAttributesFilled;
}

void CUnknownObject::SetIgnoreErrors(bool ignore)
{
    m_flags = ignore ? m_flags | kIgnoreErrors : m_flags & ~kIgnoreErrors;
}

bool CUnknownObject::HasContainer() const
{
    return m_node && m_node->HasContainer();
}

bool CUnknownObject::IsLink()
{
    return m_type == obType::Directory && (GetAttribute() & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool CUnknownObject::IsParentEntry() const
{
    return m_name == "..";
}

bool CUnknownObject::IsSplitFile()
{
    if (GetSize() <= kSplitHeaderSize)
        return false;
    COpenObject file(*this, OpenMode::Read);
    std::array<uint8_t, kSplitHeaderSize> header;
    return file && file.Read(header.data(), kSplitHeaderSize) == kSplitHeaderSize &&
           ByteReader(header).ReadU32() == kSplitSignature;
}

CString CUnknownObject::GetFullName() const
{
    return m_node ? m_node->GetFullName() : CString();
}

CString CUnknownObject::GetPathName() const
{
    return m_node && m_node->GetParent() ? m_node->GetParent()->GetFullName() : CString();
}
