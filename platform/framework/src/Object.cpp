#include "framework/Object.h"

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return runtimeClass->IsBaseOf(*this);
}
