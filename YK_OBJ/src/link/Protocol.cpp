/*
 * Packs operation packets and text into blocks and unpacks them again, refusing a block that does
 * not have exactly the expected shape.
 */
#include "obj/link/Protocol.h"

Bytes CLinkOpPacket::ToBlock() const
{
    Bytes block;
    ByteWriter writer(block);
    for (const uint32_t field : {target, static_cast<uint32_t>(code), argument1, argument2, argument3})
        writer.WriteU32(field);
    return block;
}

std::optional<CLinkOpPacket> CLinkOpPacket::FromBlock(ByteSpan block)
{
    ByteReader reader(block);
    // The braces make the reads run left to right, in the order in which ToBlock writes. Five
    // fields take 20 bytes, so 19 or 21 are refused.
    const CLinkOpPacket packet{reader.ReadU32(), LinkOperation{reader.ReadU32()}, reader.ReadU32(), reader.ReadU32(),
                               reader.ReadU32()};
    return reader.Ok() && reader.Remaining() == 0 ? std::optional(packet) : std::nullopt;
}

Bytes TextBlock(const CString& text)
{
    // What is cut here is still far too long for the other side to accept.
    Bytes block;
    ByteWriter(block).WriteBytes(AsBytes(text.View().substr(0, kMaxBlockSize - 1))).WriteU8(0);
    return block;
}

std::optional<CString> TextOf(ByteSpan block, size_t limit)
{
    // The first zero must be the last byte: "AB" and one zero pass, while a missing or an earlier
    // zero fails.
    if (block.empty() || block.size() > limit || AsText(block).find('\0') != block.size() - 1)
        return std::nullopt;
    return CString(AsText(block.first(block.size() - 1)));
}

bool BeginsAnswer(const LinkPacket& packet)
{
    const bool isLengthBlock = packet.command <= LinkCommand::NewChild && packet.data.size() == sizeof(uint16_t);
    return isLengthBlock || packet.command == LinkCommand::Result || packet.command == LinkCommand::ReadData;
}
