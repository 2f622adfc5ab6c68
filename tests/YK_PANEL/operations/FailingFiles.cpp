/*
 * Swaps entries in the import tables of four loaded modules, so that their file calls land in the
 * replacements here. The constructor publishes the object through one global pointer and patches
 * the tables. The replacements ask the object's rule whether to fail and otherwise forward to the
 * system. The destructor puts the saved addresses back before it clears the pointer. With a single
 * pointer, only one object may live at a time.
 */
#include "FailingFiles.h"

namespace {

FailingFiles* active = nullptr;

bool Fails(FileCall call, const char* path = "")
{
    const bool fails = active->fails(call, path);
    // The error code is set only for a forced failure, so a real failure keeps the code that the
    // system gave it.
    if (fails)
        SetLastError(ERROR_GEN_FAILURE);
    return fails;
}

HANDLE WINAPI Open(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation, DWORD flags,
                   HANDLE model)
{
    return Fails(FileCall::Open, path) ? INVALID_HANDLE_VALUE
                                       : CreateFileA(path, access, share, security, creation, flags, model);
}

// The count is cleared before the rule is asked, so a forced failure reports 0 bytes. `done` must
// not be null.
BOOL WINAPI Read(HANDLE file, LPVOID data, DWORD count, LPDWORD done, LPOVERLAPPED position)
{
    *done = 0;
    return !Fails(FileCall::Read) && ReadFile(file, data, count, done, position);
}

BOOL WINAPI Write(HANDLE file, LPCVOID data, DWORD count, LPDWORD done, LPOVERLAPPED position)
{
    *done = 0;
    return !Fails(FileCall::Write) && WriteFile(file, data, count, done, position);
}

BOOL WINAPI Flush(HANDLE file)
{
    return !Fails(FileCall::Flush) && FlushFileBuffers(file);
}

BOOL WINAPI Close(HANDLE file)
{
    // The handle is really closed before the rule is asked, so a forced failure leaks nothing.
    return CloseHandle(file) && !Fails(FileCall::Close);
}

BOOL WINAPI Rename(LPCSTR from, LPCSTR to)
{
    return !Fails(FileCall::Rename, from) && MoveFileA(from, to);
}

BOOL WINAPI RenameOver(LPCSTR from, LPCSTR to, DWORD flags)
{
    return !Fails(FileCall::Rename, from) && MoveFileExA(from, to, flags);
}

BOOL WINAPI Delete(LPCSTR path)
{
    return !Fails(FileCall::Delete, path) && DeleteFileA(path);
}

HANDLE WINAPI List(LPCWSTR pattern, LPWIN32_FIND_DATAW found)
{
    // Each wide character is cut to one byte for the rule, which keeps ASCII intact. The search
    // itself uses the untouched pattern.
    const std::string path(pattern, pattern + lstrlenW(pattern));
    return Fails(FileCall::List, path.c_str()) ? INVALID_HANDLE_VALUE : FindFirstFileW(pattern, found);
}

BOOL WINAPI SetAttributes(LPCSTR path, DWORD attributes)
{
    if (Fails(FileCall::SetAttributes, path))
        return FALSE;
    const DWORD before = GetFileAttributesA(path);
    // An unset `freeBytes` does not equal 0, so only an explicit 0 counts as a full drive. Hidden
    // plus archive (0x22) with a request for read-only (0x01) then gives 0x23.
    const bool keepsOthers =
        active->freeBytes == 0 || (active->setsModeFirst && (attributes & FILE_ATTRIBUTE_READONLY) != 0);
    if (keepsOthers && before != INVALID_FILE_ATTRIBUTES)
        attributes = (before & ~FILE_ATTRIBUTE_READONLY) | (attributes & FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesA(path, attributes);
}

BOOL WINAPI FreeSpace(LPCSTR path, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free)
{
    const BOOL known = GetDiskFreeSpaceExA(path, available, total, free);
    available->QuadPart = active->freeBytes.value_or(available->QuadPart);
    return known;
}

void Store(void** slot, void* address)
{
    DWORD protection = 0;
    // Import tables may lie in read-only pages, so the slot is made writable for the one store and
    // then gets its old protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = address;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

template <class T>
T* At(HMODULE library, size_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(library) + offset);
}

} // namespace

FailingFiles::FailingFiles(Rule rule) : fails(std::move(rule))
{
    active = this;
    // These modules must already be loaded. The module holding the replacements must not be
    // listed, or they would call themselves.
    for (const char* library : {"framework", "YK_ZIP", "YK_OBJ", "YK_PANEL"}) {
        const auto redirect = [&](const char* function, auto* replacement) {
            Redirect(library, function, reinterpret_cast<void*>(replacement));
        };
        redirect("CreateFileA", Open);
        redirect("ReadFile", Read);
        redirect("WriteFile", Write);
        redirect("FlushFileBuffers", Flush);
        redirect("CloseHandle", Close);
        redirect("MoveFileA", Rename);
        redirect("MoveFileExA", RenameOver);
        redirect("DeleteFileA", Delete);
        redirect("FindFirstFileW", List);
        redirect("SetFileAttributesA", SetAttributes);
        redirect("GetDiskFreeSpaceExA", FreeSpace);
    }
}

FailingFiles::~FailingFiles()
{
    for (const auto& [slot, address] : m_redirected)
        Store(slot, address);
    active = nullptr;
}

/// Changes the library's table of imported functions.
void FailingFiles::Redirect(const char* library, const char* function, void* replacement)
{
    const HMODULE module = GetModuleHandleA(library);
    const auto* real = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), function));
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    // Slots are matched by address, not by name. A descriptor without a name ends the outer list,
    // and a null slot ends each inner one.
    for (const auto* imported = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); imported->Name; ++imported) {
        for (void** slot = At<void*>(module, imported->FirstThunk); *slot; ++slot) {
            if (*slot == real) {
                m_redirected.emplace_back(slot, *slot);
                Store(slot, replacement);
            }
        }
    }
}
