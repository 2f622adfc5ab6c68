#pragma once

#include "framework/ByteStore.h"

/// A store in memory whose Nth change goes wrong.
class FaultyStore final : public MemoryStore {
public:
    enum class Fault {
        Once,    ///< That change fails, and later ones work.
        Forever, ///< Nothing reaches the store any more, as when the process is killed.
    };

    /// `goodChanges` writes and resizes succeed first.
    FaultyStore(Bytes bytes, int goodChanges, Fault fault)
        : MemoryStore(std::move(bytes)), m_goodChanges(goodChanges), m_fault(fault)
    {
    }

    bool HasFailed() const { return m_goodChanges < 0; }

    /// The write that fails gets about half way, to the end of a sector.
    void Write(uint64_t offset, ByteSpan bytes) override
    {
        constexpr uint64_t kSectorSize = 512;
        const uint64_t cut = (offset + bytes.size() / 2) / kSectorSize * kSectorSize;
        if (m_goodChanges == 0 && cut > offset)
            MemoryStore::Write(offset, bytes.first(static_cast<size_t>(cut - offset)));
        CountChange();
        MemoryStore::Write(offset, bytes);
    }

    void Resize(uint64_t size) override
    {
        CountChange();
        MemoryStore::Resize(size);
    }

private:
    void CountChange()
    {
        if (--m_goodChanges == -1 || (HasFailed() && m_fault == Fault::Forever))
            throw StoreError{ERROR_WRITE_FAULT};
    }

    int m_goodChanges;
    Fault m_fault;
};
