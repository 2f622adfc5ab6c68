#include "quickview/QuickViewer.h"

#include "frame/OutsideViewer.h"
#include "framework/Handle.h"

namespace {

UniqueModule library;
ViewerNames names;

bool Load(const OutsideViewer& viewer)
{
    // What the library needs in turn is looked for beside it, and never in the directory being browsed.
    constexpr DWORD kSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    library.Reset(LoadLibraryEx(viewer.library, nullptr, kSearch));
    names = viewer.names;
    return static_cast<bool>(library);
}

} // namespace

void LoadQuickViewer()
{
    // The registered library may be one for another processor, which only its own program can load.
    if (const std::optional<OutsideViewer> viewer = FindQuickViewer(); viewer && !Load(*viewer))
        Load(GetOwnViewer());
}

const ViewerNames* GetQuickViewer()
{
    return library ? &names : nullptr;
}
