#pragma once

#include "support/Linux.h"

#include <optional>

/// A null-modem cable between two serial ports of this prefix. Its ends are also the pseudo-terminals "cable/near" and
/// "cable/far" in the test's folder, for use by another prefix.
class Cable {
public:
    static constexpr char kNearPort[] = "COM1";
    static constexpr char kFarPort[] = "COM2";

    enum class Line { Clean, Noisy };
    /// On a noisy line, one byte in this many is damaged: half of them are changed, the other half lost.
    static constexpr unsigned kNoisyLineDamage = 10'000;

    explicit Cable(Line line = Line::Clean, unsigned damagedOneIn = kNoisyLineDamage);

    /// Changes how noisy a noisy line is from now on; 0 makes it clean.
    void SetDamage(unsigned damagedOneIn);

    /// Both ports go away, like adapters that are pulled out, and come back.
    void Cut();
    void Join();
    /// The bytes that have gone into it so far, in both directions.
    size_t CountBytes() const;

private:
    Line m_line;
    std::optional<LinuxProcess> m_relay;
};

/// Makes the link driver scan this one port when it next starts to.
void UseLinkPort(const char* name);
