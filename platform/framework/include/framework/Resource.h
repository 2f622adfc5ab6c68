#pragma once

#include "framework/Api.h"
#include "framework/Bytes.h"
#include "framework/Win32.h"

// Resources are looked for in the program first, then in the modules that joined the chain, in the order in which
// they did, and last in the framework.

/// The program's module.
FRAMEWORK_API HINSTANCE AfxGetInstanceHandle();

/// The first module that has the resource; the program's when none has, so that loading from it fails as usual.
FRAMEWORK_API HINSTANCE AfxFindResourceHandle(const char* name, const char* type);
FRAMEWORK_API HINSTANCE AfxFindResourceHandle(UINT id, const char* type);

/// The bytes of a resource, which last as long as their module; empty when no module has it.
FRAMEWORK_API ByteSpan LoadResourceBytes(UINT id, const char* type);

/// Keeps a library in the chain for as long as it lives. A library joins with one static object:
/// `static const CResourceModule resources;`.
class FRAMEWORK_API CResourceModule {
public:
    /// Joins the module in whose static data this object lies.
    CResourceModule();
    explicit CResourceModule(HINSTANCE module);
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;
    ~CResourceModule();

private:
    HINSTANCE m_module;
};
