/*
 * Runs changes on ZipArchive over in-memory stores that fail at a chosen point, and opens archives
 * with random damage. The fault tests repeat a change with good rising from 0 until it runs
 * through, so the fault strikes a little later in each round. A fault that comes once must leave
 * the old bytes behind; one that lasts, like a killed process, must leave a file that still opens
 * with its earlier entries. What is left in the store is then reopened with ZipArchive, and in the
 * kill tests also handed to unzip.
 */
#include "zip/ZipArchive.h"

#include "support/FaultyStore.h"
#include "support/Files.h"
#include "support/Linux.h"
#include "support/Mutations.h"

#include <gmock/gmock.h>

namespace {

using Change = std::function<void(ZipArchive&, ByteStore&)>;

Bytes ReadBytes(const char* path)
{
    const std::string text = ReadTestFile(path);
    return {text.begin(), text.end()};
}

void AddTo(ZipArchive& archive, ByteStore& file, const char* name, size_t size)
{
    const std::string data = RandomBytes(size);
    MemoryStore source(Bytes(data.begin(), data.end())), spool;
    archive.Add(file, {.name = name}, source, ZipMethod::Normal, spool);
}

/// Adds the data piece by piece, as they come.
void StreamTo(ZipArchive& archive, ByteStore& file, const char* name, const std::string& data)
{
    constexpr size_t kPiece = 70'000;
    ZipAddition addition = archive.BeginAdd(file, {.name = name}, ZipMethod::Normal);
    try {
        for (size_t at = 0; at < data.size(); at += kPiece)
            archive.WriteAdded(file, addition, AsBytes(data).subspan(at, std::min(kPiece, data.size() - at)));
        archive.FinishAdd(file, addition, true);
    } catch (...) {
        // The begun entry is given up before the error goes on, because the caller then expects
        // the old bytes back in the file.
        archive.AbandonAdd(file, addition);
        throw;
    }
}

/// Its directory is longer than the stretch in which readers look for an end record.
Bytes MakeArchiveWithLongDirectory()
{
    // The 700 numbers all have three digits, so the shell passes the files to zip in numeric order
    // and unzip -p prints the same lines as seq 100 799, which the kill test compares.
    Linux("mkdir in; cd in; for i in $(seq 100 799); do echo $i >a-name-that-makes-the-directory-long-$i; done;"
          "echo remark | zip -qz ../a.zip *");
    return ReadBytes("a.zip");
}

// A change is run again and again from the same starting bytes, so it must not keep state between
// calls. Index 350 lies in the middle of the 700 entries.
const Change kChanges[] = {
    [](ZipArchive& archive, ByteStore& file) { AddTo(archive, file, "small", 10); },
    [](ZipArchive& archive, ByteStore& file) { AddTo(archive, file, "large", 600'000); },
    [](ZipArchive& archive, ByteStore& file) { archive.Delete(file, 350); },
    [](ZipArchive& archive, ByteStore& file) { StreamTo(archive, file, "streamed", RandomBytes(600'000)); },
    [](ZipArchive& archive, ByteStore& file) {
        StreamTo(archive, file, "streamed text", std::string(300'000, 't') + RandomBytes(1000));
    },
};

} // namespace

TEST(ZipArchive, AFailedWriteLeavesTheArchiveAsItWas)
{
    const Bytes before = MakeArchiveWithLongDirectory();
    for (const Change& change : kChanges) {
        MemoryStore undisturbed(before);
        ZipArchive expected(undisturbed);
        change(expected, undisturbed);

        for (int good = 0;; ++good) {
            SCOPED_TRACE(good);
            FaultyStore file(before, good, FaultyStore::Fault::Once);
            ZipArchive archive(file);
            const DWORD error = CatchStoreError([&] { change(archive, file); });
            // The error has to reach the caller exactly when the fault struck; one that was
            // swallowed would end the test here.
            ASSERT_EQ(error != ERROR_SUCCESS, file.HasFailed());
            if (!file.HasFailed())
                break;
            EXPECT_TRUE(file.Contents() == before);
            // The same archive object must still work after the failure and now produce the bytes
            // of the undisturbed run. The comparison relies on RandomBytes giving equal data for
            // equal sizes.
            change(archive, file);
            EXPECT_TRUE(file.Contents() == undisturbed.Contents());
        }
    }
}

TEST(ZipArchive, KilledAtAnyWriteItKeepsEveryEarlierEntry)
{
    const Bytes before = MakeArchiveWithLongDirectory();
    int count = 0;
    for (const Change& change : kChanges) {
        for (int good = 0;; ++good) {
            FaultyStore file(before, good, FaultyStore::Fault::Forever);
            ZipArchive archive(file);
            if (CatchStoreError([&] { change(archive, file); }) == ERROR_SUCCESS)
                break;
            WriteTestFile("killed" + std::to_string(++count), AsText(file.Contents()));

            MemoryStore left(file.Contents());
            ZipArchive reopened(left);
            // An entry of 0 bytes adds nothing to what unzip -p prints, so resumed files can be
            // compared with the same list as killed ones.
            AddTo(reopened, left, "empty", 0);
            WriteTestFile("resumed" + std::to_string(count), AsText(left.Contents()));
        }
    }
    EXPECT_GT(count, 20);
    EXPECT_EQ(Linux("seq 100 799 >all; for f in killed* resumed*; do unzip -p $f | cmp - all; unzip -tqq $f; done"),
              "");
}

TEST(ZipArchive, KilledWhileItsDirectoryWaitsItKeepsEverySavedEntry)
{
    const Bytes before = MakeArchiveWithLongDirectory();
    int kills = 0;
    for (int good = 0;; ++good) {
        FaultyStore file(before, good, FaultyStore::Fault::Forever);
        ZipArchive archive(file);
        size_t saved = archive.Entries().size();
        const DWORD error = CatchStoreError([&] {
            for (int i = 0; i < 40; ++i) {
                const std::string data = RandomBytes(5'000);
                MemoryStore source(Bytes(data.begin(), data.end())), spool;
                archive.Add(file, {.name = "added" + std::to_string(i)}, source, ZipMethod::Normal, spool, false);
                // With false as its last argument, Add may leave the directory unwritten. The
                // entries count as saved only once the archive says so, or after Save below.
                if (archive.IsSaved())
                    saved = archive.Entries().size();
            }
            archive.Save(file);
            saved = archive.Entries().size();
        });
        MemoryStore left(file.Contents());
        // More entries than saved are allowed, since a directory may reach the store before the
        // kill keeps saved from being updated.
        EXPECT_GE(ZipArchive(left).Entries().size(), saved);
        if (error == ERROR_SUCCESS)
            break;
        WriteTestFile("killed" + std::to_string(++kills), AsText(file.Contents()));
    }
    EXPECT_GT(kills, 20);
    EXPECT_EQ(Linux("for f in killed*; do unzip -tqq $f; done"), "");
}

TEST(ZipArchive, SurvivesDamage)
{
    Linux("mkdir -p in/dir/sub; cd in; seq 300 >dir/numbers; echo short >dir/sub/ü; : >empty;"
          "zip -qr ../plain.zip .; zip -qr -fz ../wide.zip .");
    const Bytes samples[] = {ReadBytes("plain.zip"), ReadBytes("wide.zip")};
    int opened = 0;
    for (unsigned seed = 0; seed < 6000; ++seed) {
        SCOPED_TRACE(seed);
        Bytes bytes = samples[seed % std::size(samples)];
        Mutate(bytes, seed);
        MemoryStore file(bytes);
        const DWORD error = CatchStoreError([&] {
            ZipArchive archive(file);
            ++opened;
            for (size_t index = 0; index < archive.Entries().size(); ++index) {
                const ZipEntryInfo& info = archive.Entries()[index].info;
                const std::string path = "C:\\out\\" + info.directory + info.name;
                char full[4 * MAX_PATH];
                GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
                // A path that Windows would normalize to something else fails here: "C:\out\..\x"
                // would come back as "C:\x", outside the target folder.
                EXPECT_EQ(full, path);

                MemoryStore target;
                if (CatchStoreError([&] { archive.Extract(file, index, target); }) == ERROR_SUCCESS) {
                    EXPECT_EQ(target.Size(), info.size);
                }
            }
            // Adding first makes sure that there is an entry 0 to delete, even if the damaged
            // directory lists none.
            AddTo(archive, file, "added", 100);
            archive.Delete(file, 0);
            MemoryStore packed;
            const size_t count = archive.Pack(file, packed).Entries().size();
            // The inner catch keeps an error in the packed copy apart from the refusals that the
            // outer check accepts, such as ERROR_FILE_CORRUPT.
            EXPECT_EQ(CatchStoreError([&] { EXPECT_EQ(ZipArchive(packed).Entries().size(), count); }), 0u);
        });
        // Damage to the end record may make it claim that the archive spans several disks.
        EXPECT_THAT(error, testing::AnyOf(ERROR_SUCCESS, ERROR_FILE_CORRUPT, kErrorZipSpansDisks));
    }
    EXPECT_GT(opened, 2000);
}
