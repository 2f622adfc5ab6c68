/*
 * Turns collected figures into lines of labels and values; nothing is measured or drawn here. The
 * order of the directory lines matters, since the drawing code finds the description area by its
 * index. So does the number of pieces: an empty directory line is drawn as a separator, and the
 * selection lines with more than one piece share a column for their values.
 */
#include "info/InfoLines.h"

#include "resources/InfoIds.h"
#include "resources/PanelIds.h"
#include "util/NumberText.h"

namespace {

/// What a diskette holds once it is formatted.
constexpr uint64_t kDiskette144 = 1'457'664;
constexpr uint64_t kDiskette120 = 1'190'912;
/// On average a file leaves half of its last cluster unused.
constexpr uint64_t kLostPerFile = 256;

PaneText Label(UINT id)
{
    return PaneText::Label(LoadText(id));
}

PaneText Number(uint64_t value)
{
    return PaneText::Value(CNumericString(value));
}

// Gives the word alone, as the figure is a piece of its own: 1 takes the singular, 0 and 2 the
// plural.
PaneText CountedWord(uint64_t count, UINT oneId, UINT manyId)
{
    return PaneText::Label(FormatText(IDS_INFO_COUNTED_WORD, LoadText(count == 1 ? oneId : manyId)));
}

PaneText Diskettes(const ObjectCounts& counts, uint64_t capacity)
{
    // The division drops the remainder and the 1 makes up for it: 100 files with 3,000,000 bytes
    // count as 3,025,600, which fills two disks of 1,457,664 and part of a third, so 3. An empty
    // selection gives 1.
    return Number((counts.files * kLostPerFile + counts.bytes) / capacity + 1);
}

} // namespace

std::vector<PaneLine> DescribeDirectory(const CDirInfo& info)
{
    const ObjectCounts& counts = info.counts;
    const PaneText drive = PaneText::Value(DriveOf(info.path));
    // When there is a description, the last line is an empty label rather than an empty line,
    // which would be drawn as a separator.
    return {
        {Label(IDS_INFO_PRODUCT)},
        {Label(IDS_INFO_MAKER)},
        {},
        {Number(info.memory.ullTotalPhys), Label(IDS_INFO_MEMORY)},
        {Number(info.memory.ullAvailPhys), Label(IDS_INFO_FREE_MEMORY)},
        {Number(info.driveBytes), Label(IDS_INFO_DRIVE_BYTES), drive},
        {Number(info.freeBytes), Label(IDS_INFO_FREE_BYTES), drive},
        {Number(counts.files), CountedWord(counts.files, IDS_WORD_FILE, IDS_WORD_FILES), Number(counts.directories),
         CountedWord(counts.directories, IDS_WORD_DIRECTORY, IDS_WORD_DIRECTORIES)},
        {Label(IDS_INFO_BEFORE_BYTES), Number(counts.bytes), Label(IDS_INFO_AFTER_BYTES)},
        {PaneText::Label(info.path)},
        {},
        {Label(IDS_INFO_VOLUME_LABEL), PaneText::Value(info.volumeLabel)},
        {Label(IDS_INFO_SERIAL_NUMBER), PaneText::Value(FormatText("%08X", info.serialNumber))},
        {},
        {info.description.IsEmpty() ? Label(IDS_INFO_NO_DESCRIPTION) : PaneText::Label("")},
    };
}

std::vector<PaneLine> DescribeSelection(const SelectionCounts& counts)
{
    const auto& [all, filtered] = counts.contents;
    // A count that was not interrupted gets a blank second line, so the lines below keep their
    // places.
    return {
        {Label(IDS_DIRINFO_HEADING)},
        counts.cancelled ? PaneLine{PaneText::Value(LoadText(IDS_DIRINFO_INTERRUPTED))} : PaneLine(),
        {Label(IDS_DIRINFO_ALL)},
        {Label(IDS_DIRINFO_DIRECTORIES), Number(all.directories)},
        {Label(IDS_DIRINFO_FILES), Number(all.files)},
        {Label(IDS_DIRINFO_BYTES), Number(all.bytes)},
        {},
        {Label(IDS_DIRINFO_FILTERED)},
        {Label(IDS_DIRINFO_DIRECTORIES), Number(filtered.directories)},
        {Label(IDS_DIRINFO_FILES), Number(filtered.files)},
        {Label(IDS_DIRINFO_BYTES), Number(filtered.bytes)},
        {},
        {Label(IDS_DIRINFO_DISKETTES_144), Diskettes(filtered, kDiskette144)},
        {Label(IDS_DIRINFO_DISKETTES_120), Diskettes(filtered, kDiskette120)},
    };
}
