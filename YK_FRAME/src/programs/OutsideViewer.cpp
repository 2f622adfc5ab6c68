/*
 * Finds the quick viewer that the registry names, and can register the program's own.
 * FindQuickViewer tries Quick View Plus, then the user's classes, then the class root.
 * RegisterOwnViewer relies on that search and writes to the user's key, which needs no
 * administrator rights.
 */
#include "frame/OutsideViewer.h"

#include "framework/Path.h"
#include "framework/RegKey.h"
#include "util/FileName.h"

namespace {

constexpr const char* kQuickViewPlusKey = "Software\\Inso\\Quick View Plus";
constexpr const char* kQuickViewKey = "QuickView\\shell\\open\\command";
constexpr const char* kUserQuickViewKey = "Software\\Classes\\QuickView\\shell\\open\\command";

CString ReadPath(HKEY root, const char* key, const char* value = nullptr)
{
    // A null value name reads the key's default value. What cannot be read comes back as an empty
    // string, which callers take as not found.
    return CRegKey::Open(root, key).ReadString(value).value_or("");
}

CString Beside(const CString& file, const char* name)
{
    return WithoutLastElement(file) + name;
}

bool IsOursAndGone(const OutsideViewer& viewer)
{
    // Both tests are needed: another maker's viewer stays registered even when its file is
    // missing.
    return EqualsNoCase(LastElement(viewer.program), kQuickView.program) && !PathExists(viewer.program);
}

} // namespace

std::optional<OutsideViewer> FindQuickViewer()
{
    // This value names a file of the viewer, of which only the directory is used to find the
    // program and its library.
    if (const CString file = ReadPath(HKEY_LOCAL_MACHINE, kQuickViewPlusKey, "APIDLL"); !file.IsEmpty()) {
        return OutsideViewer{kQuickViewPlus, Beside(file, kQuickViewPlus.program),
                             Beside(file, kQuickViewPlus.library)};
    }
    // Windows shows the user's classes under the class root, before the machine's. Wine does not.
    CString program = ReadPath(HKEY_CURRENT_USER, kUserQuickViewKey);
    if (program.IsEmpty())
        program = ReadPath(HKEY_CLASSES_ROOT, kQuickViewKey);
    if (program.IsEmpty())
        return std::nullopt;
    return OutsideViewer{kQuickView, program, Beside(program, kQuickView.library)};
}

OutsideViewer GetOwnViewer()
{
    const CString program = CFileName::BesideProgram(kQuickView.program).Name();
    return {kQuickView, program, Beside(program, kQuickView.library)};
}

void RegisterOwnViewer()
{
    const std::optional<OutsideViewer> registered = FindQuickViewer();
    const CString program = GetOwnViewer().program;
    // Writes only when nothing is registered or our own entry points to a file that is gone, and
    // then only if the program's own viewer exists.
    if ((!registered || IsOursAndGone(*registered)) && PathExists(program))
        CRegKey::Create(HKEY_CURRENT_USER, kUserQuickViewKey).WriteString(nullptr, program);
}
