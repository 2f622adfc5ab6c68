#pragma once

#include "framework/Bytes.h"
#include "link/Api.h"

#include <optional>

/// What goes over the line in one piece. One without data is an acknowledgement, a keep-alive or a call for a peer.
struct LineFrame {
    static constexpr size_t kMaxData = 1024;

    uint32_t from = 0;     ///< The sender's session.
    uint32_t to = 0;       ///< The receiver's session; zero while that is not known.
    uint16_t sequence = 0; ///< The number of this frame, if it has data.
    uint16_t expected = 0; ///< The number of the next frame that the sender waits for.
    Bytes data;
};

/// The frame with its checksum, stuffed so that the only zero bytes are the one before it and the one after it.
PARLINK32_API Bytes EncodeFrame(const LineFrame& frame);

/// Finds the sound frames in what comes from the line, and passes over all else.
class PARLINK32_API CFrameDecoder {
public:
    /// The frame that this byte ends, if any.
    std::optional<LineFrame> Take(uint8_t byte);

private:
    Bytes m_stuffed;
};
