#pragma once

#include "framework/ByteStore.h"

/// The writes of one change to an image's tables and directories, taken back unless the change is completed.
class FatChange {
public:
    explicit FatChange(ByteStore& image) : m_image(image) {}
    FatChange(const FatChange&) = delete;
    FatChange& operator=(const FatChange&) = delete;

    // Newest first, and no further once a write fails: so the image only passes through states that it was in before.
    ~FatChange()
    {
        CatchStoreError([this] {
            for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
                m_image.Write(undo->first, undo->second);
        });
    }

    void Write(uint64_t offset, ByteSpan bytes)
    {
        m_undo.emplace_back(offset, m_image.ReadBlock(offset, bytes.size()));
        m_image.Write(offset, bytes);
    }

    void Complete() { m_undo.clear(); }

private:
    ByteStore& m_image;
    std::vector<std::pair<uint64_t, Bytes>> m_undo;
};
