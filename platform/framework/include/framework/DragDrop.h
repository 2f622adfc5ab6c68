#pragma once

#include "framework/Bytes.h"
#include "framework/Handle.h"
#include "framework/String.h"
#include "framework/WindowRef.h"

#include <functional>
#include <ole2.h>
#include <shellapi.h>
#include <vector>

inline void ReleaseInterface(IUnknown* object)
{
    object->Release();
}

/// The owner of one reference to a COM object.
template <class Interface>
using UniqueInterface = UniqueHandle<Interface*, ReleaseInterface>;

/// Keeps OLE, which dragging and dropping need, initialised on this thread while it lives. Sessions may overlap.
class FRAMEWORK_API COleSession {
public:
    COleSession();
    ~COleSession();
    COleSession(const COleSession&) = delete;
    COleSession& operator=(const COleSession&) = delete;

    explicit operator bool() const { return m_initialised; }

private:
    bool m_initialised;
};

/// What is dragged, in each of the clipboard formats on offer.
class FRAMEWORK_API COleDataSource {
public:
    struct Offer {
        CLIPFORMAT format;
        Bytes data;
    };

    void SetData(UINT format, Bytes data) { m_offers.push_back({static_cast<CLIPFORMAT>(format), std::move(data)}); }
    /// An object that hands out each format in a block of global memory.
    UniqueInterface<IDataObject> MakeDataObject() const;
    /// Drags until the left button is released; answers which of the DROPEFFECT_ flags allowed the target chose.
    DWORD DoDragDrop(DWORD allowedEffects) const;

private:
    std::vector<Offer> m_offers;
};

/// Lets a window take dragged files, as copies, for as long as this object lives. It must go before the window does.
class FRAMEWORK_API CFileDropTarget {
public:
    /// Gets the point in client coordinates. The program that dragged waits for it, so it should open no dialog.
    using Receiver = std::function<void(const std::vector<CString>& paths, CPoint point)>;

    CFileDropTarget(HWND window, Receiver receiver);
    ~CFileDropTarget();
    CFileDropTarget(const CFileDropTarget&) = delete;
    CFileDropTarget& operator=(const CFileDropTarget&) = delete;

private:
    HWND m_window;
};

/// The paths in a dropped-file list. One that the ANSI code page cannot spell comes in its short form, or else as a
/// text that names no file: never as a likeness that may name another.
FRAMEWORK_API std::vector<CString> GetDroppedPaths(HDROP drop);
