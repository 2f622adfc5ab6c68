/*
 * Turns a task's data into its stored bytes and back. VisitWords holds the field order for both
 * directions, so a field added there is read and written alike. The id, the flags and the padding
 * before them are spelled out in Decode and in Encode, and those two must be changed together.
 */
#include "model/TaskData.h"

namespace {

constexpr std::uint16_t kPadding = 0;

/// Visits the 32-bit fields that follow the flags, in stored order.
template <class Data, class Visitor>
void VisitWords(Data& data, Visitor visit)
{
    // The comma fold visits the fields from left to right, so the order of the arguments is the
    // stored order.
    const auto each = [&](auto&... fields) { (visit(fields), ...); };
    each(data.kind, data.showMode, data.scheduleKind, data.nextLaunch, data.reminderMinutes, data.keepTryingMinutes,
         data.idleMinutes, data.lastLaunched, data.runState, data.status.id, data.status.argument, data.lastDuration);
    for (auto& pair : data.semaphores)
        each(pair.id, pair.on);
    for (auto& pair : data.runAfter)
        each(pair.task, pair.minutes);
    for (auto& sound : data.sounds)
        each(sound);
}

} // namespace

TaskData TaskData::Decode(ByteSpan bytes)
{
    TaskData data;
    ByteReader reader(bytes);
    data.id = reader.ReadU32();
    data.flags = static_cast<TaskFlag>(reader.ReadU16());
    // The head takes 4 + 2 + 2 = 8 bytes. The 12 single fields, 4 semaphore pairs, 2 run-after
    // pairs and 4 sounds make 28 words of 4 bytes, together the 120 of kStoredSize.
    reader.Skip(sizeof kPadding);
    // Times are read as unsigned, which carries them through the whole of 2038.
    VisitWords(data, [&]<class Field>(Field& field) { field = static_cast<Field>(reader.ReadU32()); });
    return data;
}

Bytes TaskData::Encode() const
{
    Bytes bytes;
    ByteWriter writer(bytes);
    writer.WriteU32(id);
    writer.WriteU16(static_cast<std::uint16_t>(flags));
    writer.WriteU16(kPadding);
    // A negative int survives the trip: -1 is stored as 0xFFFFFFFF and is cast back to -1.
    VisitWords(*this, [&](auto field) { writer.WriteU32(static_cast<std::uint32_t>(field)); });
    return bytes;
}
