/*
 * Plain functions over OpenZip, which does the work: they unwrap the handle, forward the call and
 * turn a thrown StoreError into the error code they return. A handle comes from ZipOpen or
 * ZipCreate and is freed by ZipClose; a reader comes from ZipOpenEntry and is freed by
 * ZipCloseEntry. Where a call hands out a handle, a reader, a count or a flag, that output is
 * cleared first, so a failure leaves null, zero or false in it.
 */
#include "zip/Zip.h"

#include "OpenZip.h"

DWORD ZipOpen(const char* path, ZipHandle* handle, ZipMode mode)
{
    *handle = nullptr;
    return CatchStoreError([&] { *handle = new OpenZip(path, mode); });
}

DWORD ZipCreate(const char* path, ZIP_TYPE type, ZipHandle* handle)
{
    *handle = nullptr;
    if (type != ZIP_TYPE::Zip)
        return ERROR_NOT_SUPPORTED;
    const DWORD error = CatchStoreError([&] { OpenZip::Create(path); });
    return error ? error : ZipOpen(path, handle, ZipMode::ReadWrite);
}

// The handle stays valid for a later ZipReOpen. While an entry is being added, OpenZip::Release
// keeps the file open and this call changes nothing.
DWORD ZipTempClose(ZipHandle handle)
{
    handle->Release();
    return ERROR_SUCCESS;
}

DWORD ZipReOpen(ZipHandle handle, ZipMode mode, bool* changed)
{
    *changed = false;
    return CatchStoreError([&] { *changed = handle->ReOpen(mode); });
}

DWORD ZipClose(ZipHandle handle)
{
    // The destructor writes a directory that still waits, and the code returned here does not tell
    // how that went; ZipSave beforehand does.
    delete handle;
    return ERROR_SUCCESS;
}

bool ZipLooksUnchanged(ZipHandle handle)
{
    return handle->LooksUnchanged();
}

DWORD ZipGetAllFileInfo(ZipHandle handle, size_t index, ZipEntryInfo* info)
{
    // A caller can count the index up from 0 until this code comes back, without asking for the
    // number of entries.
    if (index >= handle->Entries().size())
        return ERROR_NO_MORE_ITEMS;
    return CatchStoreError([&] { *info = handle->Entries()[index].info; });
}

DWORD ZipExtractFile(ZipHandle handle, size_t index, const char* targetPath)
{
    return CatchStoreError([&] { handle->Extract(index, targetPath); });
}

DWORD ZipExtractData(ZipHandle handle, size_t index, ByteStore* target)
{
    return CatchStoreError([&] { handle->Extract(index, *target); });
}

DWORD ZipAddFile(ZipHandle handle, FileStore* source, const char* directory, const char* name, ZipMethod method)
{
    // Without a source only the directory is added; name and method go unused.
    if (!source)
        return CatchStoreError([&] { handle->AddDirectory(directory); });
    return CatchStoreError([&] { handle->AddFile(*source, source->WriteTime(), directory, name, method); });
}

DWORD ZipBeginAdd(ZipHandle handle, const char* directory, const char* name, ZipMethod method)
{
    return CatchStoreError([&] { handle->BeginAdd(directory, name, method); });
}

DWORD ZipWriteData(ZipHandle handle, const void* data, size_t size)
{
    return CatchStoreError([&] { handle->WriteAdded(ByteSpan(static_cast<const uint8_t*>(data), size)); });
}

DWORD ZipFinishAdd(ZipHandle handle)
{
    return CatchStoreError([&] { handle->FinishAdd(); });
}

void ZipAbandonAdd(ZipHandle handle)
{
    CatchStoreError([&] { handle->AbandonAdd(); });
}

DWORD ZipOpenEntry(ZipHandle handle, size_t index, ZipReader* reader)
{
    *reader = nullptr;
    return CatchStoreError([&] { *reader = handle->OpenEntry(index).release(); });
}

DWORD ZipReadEntry(ZipReader reader, void* buffer, size_t count, size_t* done)
{
    *done = 0;
    // A count of 0 with success means the end of the entry, or a buffer without room.
    return CatchStoreError([&] { *done = reader->Read(std::span(static_cast<uint8_t*>(buffer), count)); });
}

DWORD ZipCloseEntry(ZipReader reader)
{
    delete reader;
    return ERROR_SUCCESS;
}

DWORD ZipDeleteFile(ZipHandle handle, size_t index)
{
    return CatchStoreError([&] { handle->Delete(index); });
}

DWORD ZipPack(ZipHandle handle)
{
    return CatchStoreError([&] { handle->Pack(); });
}

void ZipDeferSaving(ZipHandle handle, bool defer)
{
    handle->DeferSaving(defer);
}

DWORD ZipSave(ZipHandle handle)
{
    return CatchStoreError([&] { handle->Save(); });
}

bool ZipHasUnsaved(ZipHandle handle)
{
    return handle->HasUnsaved();
}

DWORD ZipFlush(ZipHandle handle)
{
    return CatchStoreError([&] { handle->Flush(); });
}
