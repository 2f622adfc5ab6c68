#include "framework/Resource.h"

#include "framework/String.h"

#include <mutex>

namespace {

HINSTANCE ModuleAt(const void* address)
{
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<const char*>(address), &module);
    return module;
}

/// The modules that are searched, in order. Worker threads load texts too.
class ModuleChain {
public:
    static ModuleChain& Instance()
    {
        static ModuleChain chain;
        return chain;
    }

    void Add(HINSTANCE module)
    {
        const std::lock_guard lock(m_mutex);
        m_modules.insert(m_modules.end() - 1, module);
    }

    void Remove(HINSTANCE module)
    {
        const std::lock_guard lock(m_mutex);
        m_modules.erase(std::find(m_modules.begin() + 1, m_modules.end(), module));
    }

    std::vector<HINSTANCE> Modules()
    {
        const std::lock_guard lock(m_mutex);
        return m_modules;
    }

private:
    std::mutex m_mutex;
    std::vector<HINSTANCE> m_modules{AfxGetInstanceHandle(), ModuleAt(this)};
};

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxFindResourceHandle(const char* name, const char* type)
{
    for (const HINSTANCE module : ModuleChain::Instance().Modules()) {
        if (::FindResourceA(module, name, type))
            return module;
    }
    return AfxGetInstanceHandle();
}

HINSTANCE AfxFindResourceHandle(UINT id, const char* type)
{
    return AfxFindResourceHandle(MAKEINTRESOURCEA(id), type);
}

ByteSpan LoadResourceBytes(UINT id, const char* type)
{
    const HINSTANCE module = AfxFindResourceHandle(id, type);
    const HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!resource)
        return {};
    return {static_cast<const std::uint8_t*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource)};
}

CString LoadText(UINT id)
{
    // A text is often loaded just to report the last error.
    const DWORD error = ::GetLastError();
    CString text;
    // Strings come in blocks of sixteen, so a module may have the block and still lack the string.
    for (const HINSTANCE module : ModuleChain::Instance().Modules()) {
        const wchar_t* characters = nullptr;
        if (const int length = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&characters), 0); length > 0) {
            text = ToAnsi(std::wstring_view(characters, length));
            break;
        }
    }
    ::SetLastError(error);
    return text;
}

CResourceModule::CResourceModule() : CResourceModule(ModuleAt(this)) {}

CResourceModule::CResourceModule(HINSTANCE module) : m_module(module)
{
    ModuleChain::Instance().Add(m_module);
}

CResourceModule::~CResourceModule()
{
    ModuleChain::Instance().Remove(m_module);
}
