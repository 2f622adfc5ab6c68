#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads little-endian fields from a block of bytes. A read or a seek beyond the end answers zero or nothing, and so
/// does every read after it: parse a whole record, then ask Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_ok ? m_bytes.size() - m_position : 0; }

    ByteReader& Seek(std::size_t position)
    {
        m_ok = m_ok && position <= m_bytes.size();
        if (m_ok)
            m_position = position;
        return *this;
    }

    ByteReader& Skip(std::size_t count)
    {
        ReadBytes(count);
        return *this;
    }

    template <std::integral T>
    T Read()
    {
        std::uint64_t value = 0;
        int shift = 0;
        for (const std::uint64_t byte : ReadBytes(sizeof(T))) {
            value |= byte << shift;
            shift += CHAR_BIT;
        }
        return static_cast<T>(value);
    }

    std::uint8_t ReadU8() { return Read<std::uint8_t>(); }
    std::uint16_t ReadU16() { return Read<std::uint16_t>(); }
    std::uint32_t ReadU32() { return Read<std::uint32_t>(); }
    std::uint64_t ReadU64() { return Read<std::uint64_t>(); }

    /// The next bytes, as a view into the block.
    ByteSpan ReadBytes(std::size_t count)
    {
        m_ok = m_ok && count <= Remaining();
        if (!m_ok)
            return {};
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    /// The text of a field of fixed width, up to its first zero byte if it has one.
    std::string ReadText(std::size_t width)
    {
        const std::string_view field = AsText(ReadBytes(width));
        return std::string(field.substr(0, field.find('\0')));
    }

private:
    ByteSpan m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

/// Writes little-endian fields: at the end of a vector, which grows, or over a block of fixed size, whose end it never
/// passes (that would be the program's own fault, and throws std::out_of_range).
class ByteWriter {
public:
    explicit ByteWriter(Bytes& growing) : m_growing(&growing), m_position(growing.size()) {}
    explicit ByteWriter(std::span<std::uint8_t> fixed) : m_fixed(fixed) {}

    /// Moves to where the next field goes; bytes that are already there get overwritten.
    ByteWriter& Seek(std::size_t position)
    {
        m_position = position;
        return *this;
    }

    template <std::integral T>
    ByteWriter& Write(T value)
    {
        auto bits = static_cast<std::uint64_t>(value);
        for (std::uint8_t& byte : Claim(sizeof(T))) {
            byte = static_cast<std::uint8_t>(bits);
            bits >>= CHAR_BIT;
        }
        return *this;
    }

    ByteWriter& WriteU8(std::uint8_t value) { return Write(value); }
    ByteWriter& WriteU16(std::uint16_t value) { return Write(value); }
    ByteWriter& WriteU32(std::uint32_t value) { return Write(value); }
    ByteWriter& WriteU64(std::uint64_t value) { return Write(value); }

    ByteWriter& WriteBytes(ByteSpan bytes)
    {
        std::ranges::copy(bytes, Claim(bytes.size()).begin());
        return *this;
    }

    ByteWriter& Fill(std::size_t count, std::uint8_t value = 0)
    {
        std::ranges::fill(Claim(count), value);
        return *this;
    }

    /// Writes a field of fixed width: the text, cut or padded to fit.
    ByteWriter& WriteText(std::string_view text, std::size_t width, char padding = '\0')
    {
        text = text.substr(0, width);
        return WriteBytes(AsBytes(text)).Fill(width - text.size(), static_cast<std::uint8_t>(padding));
    }

private:
    std::span<std::uint8_t> Claim(std::size_t count)
    {
        if (m_growing && m_growing->size() < m_position + count)
            m_growing->resize(m_position + count);
        const std::span<std::uint8_t> block = m_growing ? std::span(*m_growing) : m_fixed;
        if (m_position > block.size() || count > block.size() - m_position)
            throw std::out_of_range("A field does not fit into its block.");
        m_position += count;
        return block.subspan(m_position - count, count);
    }

    Bytes* m_growing = nullptr;
    std::span<std::uint8_t> m_fixed;
    std::size_t m_position = 0;
};

/// The number that the system hands over in two halves, as it does file sizes and times.
constexpr std::uint64_t JoinHalves(std::uint32_t high, std::uint32_t low)
{
    return std::uint64_t{high} << 32 | low;
}
