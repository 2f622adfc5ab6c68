#include "framework/DragDrop.h"

#include "framework/EntryName.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <shlobj.h>

namespace {

/// The IUnknown part of an object with one interface. It starts with one reference, and is used on one thread.
template <class Interface>
class ComObject : public Interface {
public:
    virtual ~ComObject() = default;

    HRESULT WINAPI QueryInterface(REFIID id, void** result) override
    {
        if (id != __uuidof(IUnknown) && id != __uuidof(Interface)) {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        *result = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() override { return ++m_references; }

    ULONG WINAPI Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG m_references = 1;
};

FORMATETC InGlobalMemory(CLIPFORMAT format)
{
    return {.cfFormat = format, .dwAspect = DVASPECT_CONTENT, .lindex = -1, .tymed = TYMED_HGLOBAL};
}

class DataObject : public ComObject<IDataObject> {
public:
    explicit DataObject(std::vector<COleDataSource::Offer> offers) : m_offers(std::move(offers)) {}

    HRESULT WINAPI GetData(FORMATETC* wanted, STGMEDIUM* medium) override
    {
        const Bytes* data = Find(*wanted);
        if (!data)
            return DV_E_FORMATETC;
        UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, data->size()));
        auto* start = static_cast<BYTE*>(block ? GlobalLock(block.Get()) : nullptr);
        if (!start)
            return E_OUTOFMEMORY;
        std::ranges::copy(*data, start);
        GlobalUnlock(block.Get());
        *medium = {.tymed = TYMED_HGLOBAL};
        medium->hGlobal = block.Release();
        return S_OK;
    }

    HRESULT WINAPI QueryGetData(FORMATETC* wanted) override { return Find(*wanted) ? S_OK : DV_E_FORMATETC; }

    HRESULT WINAPI EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override
    {
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const COleDataSource::Offer& offer : m_offers)
            formats.push_back(InGlobalMemory(offer.format));
        return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), result);
    }

    HRESULT WINAPI GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT WINAPI SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT WINAPI DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT WINAPI DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT WINAPI EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    const Bytes* Find(const FORMATETC& wanted) const
    {
        const auto offer = std::ranges::find(m_offers, wanted.cfFormat, &COleDataSource::Offer::format);
        return offer != m_offers.end() && (wanted.tymed & TYMED_HGLOBAL) ? &offer->data : nullptr;
    }

    std::vector<COleDataSource::Offer> m_offers;
};

class DropSource : public ComObject<IDropSource> {
public:
    HRESULT WINAPI QueryContinueDrag(BOOL escapePressed, DWORD keys) override
    {
        if (escapePressed || (keys & MK_RBUTTON))
            return DRAGDROP_S_CANCEL;
        return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }

    HRESULT WINAPI GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

class DropTarget : public ComObject<IDropTarget> {
public:
    DropTarget(HWND window, CFileDropTarget::Receiver receiver) : m_window(window), m_receiver(std::move(receiver)) {}

    HRESULT WINAPI DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        FORMATETC format = InGlobalMemory(CF_HDROP);
        m_hasFiles = data->QueryGetData(&format) == S_OK;
        return DragOver(keys, point, effect);
    }

    HRESULT WINAPI DragOver(DWORD, POINTL, DWORD* effect) override
    {
        // Never a move, after which the source would delete files that have not been copied yet.
        *effect &= m_hasFiles && m_window.GetTopLevel().IsWindowEnabled() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }

    HRESULT WINAPI DragLeave() override { return S_OK; }

    HRESULT WINAPI Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        DragOver(keys, point, effect);
        FORMATETC format = InGlobalMemory(CF_HDROP);
        STGMEDIUM medium{};
        if (*effect == DROPEFFECT_NONE || FAILED(data->GetData(&format, &medium))) {
            *effect = DROPEFFECT_NONE;
            return S_OK;
        }
        const UniqueHandle<STGMEDIUM*, ::ReleaseStgMedium> owner(&medium);
        try {
            m_receiver(GetDroppedPaths(static_cast<HDROP>(medium.hGlobal)),
                       m_window.ScreenToClient(CPoint(point.x, point.y)));
        } catch (...) {
            AfxReportCurrentException();
        }
        return S_OK;
    }

private:
    WindowRef m_window;
    CFileDropTarget::Receiver m_receiver;
    bool m_hasFiles = false;
};

CString ToAnsiPath(const std::wstring& path)
{
    const auto isSpelt = [](const std::wstring& text) { return EncodeText(text, CP_ACP).has_value(); };
    if (isSpelt(path))
        return ToAnsi(path);
    wchar_t shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH && isSpelt(shortPath) ? ToAnsi(shortPath) : ToAnsi(path) + '?';
}

} // namespace

COleSession::COleSession() : m_initialised(SUCCEEDED(OleInitialize(nullptr))) {}

COleSession::~COleSession()
{
    if (m_initialised)
        OleUninitialize();
}

UniqueInterface<IDataObject> COleDataSource::MakeDataObject() const
{
    return UniqueInterface<IDataObject>(new DataObject(m_offers));
}

DWORD COleDataSource::DoDragDrop(DWORD allowedEffects) const
{
    const UniqueInterface<IDropSource> source(new DropSource);
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(MakeDataObject().Get(), source.Get(), allowedEffects, &effect);
    return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

CFileDropTarget::CFileDropTarget(HWND window, Receiver receiver) : m_window(window)
{
    const UniqueInterface<IDropTarget> target(new DropTarget(window, std::move(receiver)));
    RegisterDragDrop(window, target.Get());
}

CFileDropTarget::~CFileDropTarget()
{
    RevokeDragDrop(m_window);
}

std::vector<CString> GetDroppedPaths(HDROP drop)
{
    constexpr UINT kAskForCount = UINT_MAX;
    std::vector<CString> paths;
    const UINT count = DragQueryFileW(drop, kAskForCount, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::wstring path(DragQueryFileW(drop, index, nullptr, 0), L'\0');
        DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(ToAnsiPath(path));
    }
    return paths;
}
