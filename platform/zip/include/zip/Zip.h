#pragma once

// The archive library. A call answers 0 or a Win32 error code. Besides those of the file system:
//   ERROR_FILE_CORRUPT             the file is no zip archive, or a damaged one
//   ERROR_CRC                      an entry's data do not match their checksum
//   ERROR_FILE_ENCRYPTED           the entry is encrypted
//   ERROR_UNSUPPORTED_TYPE         the entry is neither stored nor deflated
//   ERROR_FILE_TOO_LARGE           the change would take the archive past 4 GiB or 65,534 entries
//   ERROR_NOT_SUPPORTED            the archive kind, or the kind that the extension stands for, is not zip
//   kErrorZipSpansDisks            the archive is the last piece of one that spans several disks or files

#include "framework/ByteStore.h"
#include "zip/Api.h"
#include "zip/ZipType.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr DWORD kErrorZipSpansDisks = APPLICATION_ERROR_MASK | 0x100;

enum class ZipMode { ReadOnly = 1, ReadWrite = 2 };

/// Data that deflating would not shrink are stored whatever the method. Of data written piece by piece, the first
/// 8 MiB decide that for all.
enum class ZipMethod { Normal = 1, Best = 2, Store = 3 };

/// An entry as it is shown. The names are in the ANSI code page and safe to create on a disk, and no two files of a
/// directory have the same one; the archive keeps its own spelling.
struct ZipEntryInfo {
    std::string name;      ///< empty for the entry of a directory
    std::string directory; ///< each element followed by a backslash; empty for the root
    uint64_t size = 0;
    WORD dosDate = 0;
    WORD dosTime = 0;
    DWORD attributes = 0;
    /// For each element of `directory` and then `name`: as the archive spells it where the code page lacks some of its
    /// characters or a file name could not hold it as it is, else empty. Empty as a whole when every element is shown
    /// as it is stored; never read when an entry is added.
    std::vector<std::wstring> realNames;
};

using ZipHandle = class OpenZip*;
using ZipReader = class ZipEntryReader*;

/// Refuses programs and documents that merely are zip inside (.exe, .jar, .docx and their like).
YK_ZIP_API DWORD ZipOpen(const char* path, ZipHandle* handle, ZipMode mode);
/// Creates an empty archive, never in place of an existing file, and opens it for reading and writing.
YK_ZIP_API DWORD ZipCreate(const char* path, ZIP_TYPE type, ZipHandle* handle);
/// Releases the file; the handle stays valid.
YK_ZIP_API DWORD ZipTempClose(ZipHandle handle);
/// Takes the file back. `changed` is set when somebody else has changed it, which voids all earlier indexes.
YK_ZIP_API DWORD ZipReOpen(ZipHandle handle, ZipMode mode, bool* changed);
YK_ZIP_API DWORD ZipClose(ZipHandle handle);
/// Whether the file has the size and time that the handle last saw, so that its entries can be looked up without
/// taking it back. A change never relies on this.
YK_ZIP_API bool ZipLooksUnchanged(ZipHandle handle);

/// Answers ERROR_NO_MORE_ITEMS past the last entry. Works while the file is released, too.
YK_ZIP_API DWORD ZipGetAllFileInfo(ZipHandle handle, size_t index, ZipEntryInfo* info);
/// Writes the entry's data to a file, which is removed again when they prove to be damaged.
YK_ZIP_API DWORD ZipExtractFile(ZipHandle handle, size_t index, const char* targetPath);
/// Writes the entry's data to a store, which has them in part when they prove to be damaged.
YK_ZIP_API DWORD ZipExtractData(ZipHandle handle, size_t index, ByteStore* target);
/// Adds an open file as the last entry, with the file's local time and the archive attribute. With a null source and an
/// empty name it adds the entry of `directory` itself.
YK_ZIP_API DWORD ZipAddFile(ZipHandle handle, FileStore* source, const char* directory, const char* name,
                            ZipMethod method);
/// Begins the last entry, whose data then follow through ZipWriteData. Each piece goes into the archive packed as it
/// comes, so that nothing is left to do at the end. Until ZipFinishAdd or ZipAbandonAdd the file stays taken, and
/// every other change of the archive answers ERROR_BUSY.
YK_ZIP_API DWORD ZipBeginAdd(ZipHandle handle, const char* directory, const char* name, ZipMethod method);
YK_ZIP_API DWORD ZipWriteData(ZipHandle handle, const void* data, size_t size);
/// Adds the entry with the present local time and the archive attribute. A failure leaves the entry out.
YK_ZIP_API DWORD ZipFinishAdd(ZipHandle handle);
/// Leaves the entry out. What was written of it is not in the archive's directory, and when nothing else waited for
/// that directory the file is as it was.
YK_ZIP_API void ZipAbandonAdd(ZipHandle handle);
/// Opens the entry's data for reading piece by piece, through a handle of the file of its own: the archive can be
/// released, and entries added, while they are read.
YK_ZIP_API DWORD ZipOpenEntry(ZipHandle handle, size_t index, ZipReader* reader);
/// Reads up to `count` bytes; `done` is 0 at the end of the data. The read that completes them fails with ERROR_CRC
/// or ERROR_FILE_CORRUPT instead when they prove to be damaged.
YK_ZIP_API DWORD ZipReadEntry(ZipReader reader, void* buffer, size_t count, size_t* done);
YK_ZIP_API DWORD ZipCloseEntry(ZipReader reader);
/// Takes the entry out of the archive's directory; later entries move down by one index.
YK_ZIP_API DWORD ZipDeleteFile(ZipHandle handle, size_t index);
/// Rewrites the archive without the data of deleted entries, and releases the file. Does nothing when there are none.
YK_ZIP_API DWORD ZipPack(ZipHandle handle);

/// While saving is deferred, ZipAddFile and ZipDeleteFile leave the archive's directory as it is in the file until the
/// data added since it was last written are as large as the directory. Then, or at ZipSave, ZipPack and ZipClose, it
/// is written for all entries. Until then the file holds the entries of its last directory, whatever happens.
YK_ZIP_API void ZipDeferSaving(ZipHandle handle, bool defer);
/// Writes the directory if it waits. ERROR_FILE_INVALID: the file was changed by somebody else meanwhile, and what
/// waited is lost.
YK_ZIP_API DWORD ZipSave(ZipHandle handle);
/// Whether the file lacks changes that were made through the handle.
YK_ZIP_API bool ZipHasUnsaved(ZipHandle handle);
/// Waits until what has been saved is on the disk, and not only in the system's cache.
YK_ZIP_API DWORD ZipFlush(ZipHandle handle);
