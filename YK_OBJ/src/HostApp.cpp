#include "obj/HostApp.h"

#include <cstring>

CYKHostApp::~CYKHostApp() = default;

void CYKHostApp::GetProfileBinary(const char* section, const char* entry, void* buffer, size_t size,
                                  const void* defaultValue)
{
    const auto stored = GetProfileBytes(section, entry);
    std::memmove(buffer, stored && stored->size() == size ? stored->data() : defaultValue, size);
}

void CYKHostApp::WriteProfileBinary(const char* section, const char* entry, const void* buffer, size_t size)
{
    WriteProfileBytes(section, entry, {static_cast<const uint8_t*>(buffer), size});
}

HCURSOR CYKHostApp::GetSplitterCursor(SplitterCursor which) const
{
    const HCURSOR cursor = m_splitterCursors.at(static_cast<size_t>(which));
    return cursor ? cursor : LoadCursor(nullptr, IDC_ARROW);
}

CYKHostApp& GetHostApp()
{
    return dynamic_cast<CYKHostApp&>(*AfxGetApp());
}
