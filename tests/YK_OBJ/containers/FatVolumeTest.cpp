/*
 * Runs three changes on a small FAT image in memory while writes fail, and feeds damaged images to
 * the reader. The volume and the store that it works on are separate objects, so a test can make
 * one fail and then go on with the other. Results are judged by reading the image back through a
 * fresh volume, and in the first test by fsck.fat as well.
 */
#include "obj/fat/FatVolume.h"

#include "support/FaultyStore.h"
#include "support/Files.h"
#include "support/Linux.h"
#include "support/Mutations.h"

#include <gmock/gmock.h>

namespace {

using Change = std::function<void(FatVolume&, ByteStore&)>;
using Contents = std::map<std::string, Bytes>;

constexpr char kLongName[] = "a name that needs three slots for itself";

/// A 360 KB diskette with clusters of one sector. Its directory FULL has room for one slot more.
Bytes MakeImage()
{
    // A sector holds 16 slots of 32 bytes. In FULL the two dot entries, SUB and the seven numbered
    // files take 10, and the long name's 40 characters take four slots of 13 plus a short one,
    // which makes 15.
    Linux(std::string("mkfs.fat -C -s 1 -r 16 t.img 360; put() { seq $1 | mcopy -i t.img - \"::$2\"; };"
                      "mmd -i t.img FULL FULL/SUB; for n in 1 2 3 4 5 6 7; do put $n FULL/$n; done; put 9 FULL/SUB/x;"
                      "put 400 'Root file'; put 300 'FULL/") +
          kLongName + "'");
    const std::string image = ReadTestFile("t.img");
    return {image.begin(), image.end()};
}

void AddTo(FatVolume& volume, ByteStore& image, const char* directory, const char* name)
{
    // 1300 bytes take three clusters of 512, so an addition has a chain to write and not just one
    // entry.
    MemoryStore source(Bytes(1300, 'n'));
    volume.Add(image, directory, {.name = name, .dosDate = 0x21}, source);
}

/// Every file that can be reached and read.
void ReadAll(FatVolume& volume, ByteStore& image, Contents& contents, const std::string& directory = "")
{
    std::vector<CImageDirEntry> entries;
    // A directory that cannot be read counts as empty. The recursion has no limit of its own and
    // relies on the volume to refuse directories that form a loop.
    CatchStoreError([&] { entries = volume.ReadDirectory(image, directory).Entries(); });
    for (const CImageDirEntry& entry : entries) {
        MemoryStore data;
        if (entry.IsDirectory())
            ReadAll(volume, image, contents, directory + entry.name + '\\');
        else if (CatchStoreError([&] { volume.Extract(image, directory, entry.name, data); }) == ERROR_SUCCESS)
            contents[directory + entry.name] = data.Contents();
    }
}

Contents ReadAll(const Bytes& bytes)
{
    FatVolume volume;
    MemoryStore image(bytes);
    Contents contents;
    ReadAll(volume, image, contents);
    return contents;
}

// The second name has 36 characters and takes four slots. FULL has one left, so the directory must
// get another cluster.
const Change kChanges[] = {
    [](FatVolume& volume, ByteStore& image) { AddTo(volume, image, "", "NEW"); },
    [](FatVolume& volume, ByteStore& image) { AddTo(volume, image, "FULL\\", "a name that makes the directory grow"); },
    [](FatVolume& volume, ByteStore& image) { volume.Remove(image, "FULL\\", kLongName); },
};

} // namespace

TEST(FatVolume, AFailedWriteLeavesTheImageAsItWas)
{
    const Bytes before = MakeImage();
    int count = 0;
    for (const Change& change : kChanges) {
        MemoryStore undisturbed(before);
        FatVolume volume;
        change(volume, undisturbed);

        // Lets one more write succeed on each turn, until the change gets through without meeting
        // the fault.
        for (int good = 0;; ++good) {
            SCOPED_TRACE(good);
            // The fault strikes once, so the writes that undo the change can succeed.
            FaultyStore image(before, good, FaultyStore::Fault::Once);
            const DWORD error = CatchStoreError([&] { change(volume, image); });
            ASSERT_EQ(error != ERROR_SUCCESS, image.HasFailed());
            // Comes before the break, so that the finished image is judged along with the restored
            // ones.
            WriteTestFile("judged" + std::to_string(++count), AsText(image.Contents()));
            if (!image.HasFailed())
                break;
            EXPECT_TRUE(ReadAll(image.Contents()) == ReadAll(before));
            // The same volume tries again. Equal bytes show that what it keeps in memory was set
            // back too, and not just the image.
            change(volume, image);
            EXPECT_TRUE(image.Contents() == undisturbed.Contents());
        }
    }
    // Guards against a loop that ends at once and has proved nothing.
    EXPECT_GT(count, 20);
    Linux("for image in judged*; do fsck.fat -n $image; done");
}

TEST(FatVolume, KilledAtAnyWriteItKeepsEveryOtherFile)
{
    const Bytes before = MakeImage();
    Contents others = ReadAll(before);
    ASSERT_EQ(others.size(), 10u);
    // The third change removes this file, so it may be missing.
    others.erase(std::string("FULL\\") + kLongName);
    for (const Change& change : kChanges) {
        for (int good = 0;; ++good) {
            // After the fault nothing more is written, not even to undo the change, as if the
            // program had been killed.
            FaultyStore image(before, good, FaultyStore::Fault::Forever);
            FatVolume volume;
            if (CatchStoreError([&] { change(volume, image); }) == ERROR_SUCCESS)
                break;
            MemoryStore left(image.Contents());
            // If the cut left clusters of another file marked as free, this file could land on
            // them and the comparison below would show it.
            AddTo(volume, left, "FULL\\", "the next file");
            // Both maps are sorted, as includes requires, and their elements are compared with
            // name and data.
            EXPECT_TRUE(std::ranges::includes(ReadAll(left.Contents()), others)) << good;
        }
    }
}

TEST(FatVolume, SurvivesDamage)
{
    const Bytes sample = MakeImage();
    const std::string_view text = AsText(sample);
    const std::pair<size_t, size_t> targets[] = {
        {11, 25},                            // the geometry
        {512, 36},                           // the table
        {text.find("FULL"), 96},             // the root
        {text.find(".          "), 2 * 512}, // the subdirectories
    };
    size_t filesRead = 0;
    for (unsigned seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE(seed);
        Bytes bytes = sample;
        const auto [start, size] = targets[seed % std::size(targets)];
        Mutate(std::span(bytes).subspan(start, size), seed);
        for (const auto& [name, data] : ReadAll(bytes)) {
            const std::string path = "C:\\out\\" + name;
            // Windows rewrites a path with "..", a forward slash or a trailing dot. A name that
            // comes back unchanged is one plain path under the output folder.
            char full[4 * MAX_PATH];
            GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
            EXPECT_EQ(full, path);
            ++filesRead;
        }
        MemoryStore image(std::move(bytes));
        FatVolume volume;
        // The change may fail or succeed. It must come to an end and leave the size alone.
        for (const Change& change : kChanges)
            CatchStoreError([&] { change(volume, image); });
        EXPECT_EQ(image.Size(), sample.size());
    }
    // Of at most 40,000 reads, this many must work; otherwise the damage would mostly stop at the
    // boot sector and test little beyond it.
    EXPECT_GT(filesRead, 10'000u);
}
