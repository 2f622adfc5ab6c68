#include "Redirection.h"

void** Redirection::FindImport(const char* module, void* function)
{
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandle(module));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        for (auto* slot = reinterpret_cast<void**>(base + library->FirstThunk); *slot; ++slot) {
            if (*slot == function)
                return slot;
        }
    }
    return nullptr;
}

void Redirection::Store(void* function) const
{
    DWORD protection = 0;
    if (m_slot && VirtualProtect(m_slot, sizeof *m_slot, PAGE_EXECUTE_READWRITE, &protection)) {
        *m_slot = function;
        VirtualProtect(m_slot, sizeof *m_slot, protection, &protection);
    }
}
