#pragma once

#include "framework/Api.h"
#include "framework/Bytes.h"
#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/Time.h"

#include <optional>

/// What the directory says about a file.
struct CFileStatus {
    CTime modified;
    std::uint64_t size = 0;
    DWORD attributes = 0;
};

/// An open disk file. Whatever fails throws a CFileException that names the file.
class FRAMEWORK_API CFile {
public:
    /// `Create` makes the file, or empties it, for reading and writing.
    enum class Mode { Read, ReadWrite, Create };
    /// What others may do with the file meanwhile.
    enum class Share : DWORD { None = 0, Read = FILE_SHARE_READ, ReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE };

    CFile() = default;
    CFile(const CString& path, Mode mode, Share share = Share::Read);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    /// Nothing when there is no such file.
    static std::optional<CFileStatus> GetStatus(const char* path);

    /// Opens without throwing: a failure answers false and leaves its reason as the thread's last error.
    [[nodiscard]] bool Open(const CString& path, Mode mode, Share share = Share::Read);
    /// Unlike the destructor, this reports data that could not be written after all.
    void Close();

    bool IsOpen() const { return static_cast<bool>(m_file); }
    HANDLE GetHandle() const { return m_file.Get(); }
    const CString& GetFilePath() const { return m_path; }

    /// Answers the count read, which is short only at the end of the file.
    virtual std::size_t Read(void* buffer, std::size_t count);
    /// Fills the buffer; the end of the file is a failure here.
    void ReadExactly(std::span<std::uint8_t> buffer);
    Bytes ReadToEnd();

    virtual void Write(const void* data, std::size_t count);
    void Write(ByteSpan bytes) { Write(bytes.data(), bytes.size()); }
    /// Returns once the data is on the medium.
    virtual void Flush();

    void Seek(std::uint64_t position);
    std::uint64_t GetPosition() const;
    std::uint64_t GetLength() const;

protected:
    void Attach(UniqueFile file, const CString& path);
    /// The reason of the first change to the open file that failed, or ERROR_SUCCESS.
    DWORD GetWriteError() const { return m_writeError; }
    /// Throws for the thread's last error.
    [[noreturn]] void Fail(CFileException::Action action) const;

private:
    [[noreturn]] void FailWriting();

    UniqueFile m_file;
    CString m_path;
    DWORD m_writeError = ERROR_SUCCESS;
};
