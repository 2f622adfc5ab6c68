#pragma once

#include "framework/Win32.h"

/// While it lives, a module's calls of a function that it imports go to another function.
class Redirection {
public:
    /// Does nothing if the module does not import `original`.
    template <class Function>
    Redirection(const char* module, Function* original, Function* replacement)
        : m_original(reinterpret_cast<void*>(original)), m_slot(FindImport(module, m_original))
    {
        Store(reinterpret_cast<void*>(replacement));
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() { Store(m_original); }

private:
    static void** FindImport(const char* module, void* function);
    void Store(void* function) const;

    void* m_original;
    void** m_slot;
};

/// The function itself: the address of one that this program imports may be that of a jump to it.
template <class Function>
Function* ExportOf(const char* module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandle(module), name)));
}
