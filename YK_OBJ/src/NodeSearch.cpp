#include "obj/NodeSearch.h"

#include "PathText.h"
#include "obj/ObjectManager.h"

NodeRef CNodeSearch::FindFirst()
{
    FindCloseNode();
    m_dotEntries = 0;
    auto handle = m_directory->OpenSearch();
    if (!handle) {
        m_error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_READ_FAULT;
        return {};
    }
    m_error = ERROR_SUCCESS;
    m_handle = GetObjectManager()->AddHandle(std::move(handle));
    return FindNext();
}

NodeRef CNodeSearch::FindNext()
{
    if (!m_handle)
        return {};
    while (auto object = m_handle->FindNextObject()) {
        if (!IsDotName(object->GetName()))
            return m_directory->NewEntryNode(std::move(object));
        ++m_dotEntries;
    }
    m_error = m_handle->GetError();
    FindCloseNode();
    return {};
}

void CNodeSearch::FindCloseNode()
{
    if (m_handle)
        GetObjectManager()->CloseHandle(std::exchange(m_handle, nullptr));
}

bool CNodeSearch::Succeeded() const
{
    if (m_error != ERROR_SUCCESS)
        SetLastError(m_error);
    return m_error == ERROR_SUCCESS;
}
