/*
 * Exercises the handle-based Zip functions on real files in the test folder, with the Linux tools
 * zip and unzip as the other party: one side writes an archive and the other reads or checks it.
 * The helpers pass data through files with fixed names: Add writes "source" and hands it over,
 * Extract writes "extracted", and ExtractAll reads that back before the next entry replaces it.
 * Entries are addressed by their position in the archive, which is also their position in the list
 * from Paths. Several tests close the handle or release the file before the shell works on it.
 */
#include "zip/Zip.h"

#include "framework/ByteStore.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <gmock/gmock.h>
#include <map>
#include <regex>

using testing::HasSubstr;

namespace {

using Zip = UniqueHandle<ZipHandle, ZipClose>;
using Contents = std::map<std::string, std::string>;
constexpr DWORD kOk = ERROR_SUCCESS;

// Throws instead of returning an empty handle, so that a test stops at the archive that does not
// open, with the error number in the message.
Zip Open(const std::string& name, ZipMode mode = ZipMode::ReadWrite)
{
    Zip zip;
    if (const DWORD error = ZipOpen(TestPath(name).c_str(), zip.Put(), mode))
        throw std::runtime_error(name + " does not open: " + std::to_string(error));
    return zip;
}

// The number of paths found so far serves as the next index. The first call that does not succeed
// ends the list, whether it is the end of the archive or a failure.
std::vector<std::string> Paths(const Zip& zip)
{
    std::vector<std::string> paths;
    for (ZipEntryInfo info; ZipGetAllFileInfo(zip.Get(), paths.size(), &info) == kOk;)
        paths.push_back(info.directory + info.name);
    return paths;
}

// For a path that is not there, this gives the number of entries, one past the last valid index.
// The comparison is exact, case included.
size_t IndexOf(const Zip& zip, const std::string& path)
{
    const auto paths = Paths(zip);
    return std::ranges::find(paths, path) - paths.begin();
}

DWORD Extract(const Zip& zip, size_t index)
{
    return ZipExtractFile(zip.Get(), index, TestPath("extracted").c_str());
}

// An entry that fails shows up as "(failed)" in the comparison. A folder's entry must come out as
// an empty file, since the expected contents pair "docs\" with no data.
Contents ExtractAll(const Zip& zip)
{
    Contents contents;
    size_t index = 0;
    for (const std::string& path : Paths(zip))
        contents[path] = Extract(zip, index++) == kOk ? ReadTestFile("extracted") : "(failed)";
    return contents;
}

DWORD Add(const Zip& zip, const char* directory, const char* name, std::string_view data,
          ZipMethod method = ZipMethod::Normal)
{
    FileStore source(WriteTestFile("source", data).c_str(), FileStore::Mode::Read);
    return ZipAddFile(zip.Get(), &source, directory, name, method);
}

/// Adds the data in the pieces that a copy writes.
DWORD Stream(const Zip& zip, const char* name, std::string_view data, ZipMethod method = ZipMethod::Normal)
{
    constexpr size_t kPiece = 32'767;
    if (const DWORD error = ZipBeginAdd(zip.Get(), "", name, method))
        return error;
    // Empty data skip the loop, so the entry is begun and finished without a single write.
    for (size_t at = 0; at < data.size(); at += kPiece) {
        if (const DWORD error = ZipWriteData(zip.Get(), data.data() + at, std::min(kPiece, data.size() - at))) {
            // Without this the entry would stay open, and the archive would answer later changes
            // with ERROR_BUSY.
            ZipAbandonAdd(zip.Get());
            return error;
        }
    }
    return ZipFinishAdd(zip.Get());
}

/// The entry's data as they are read piece by piece, up to the end or the first failure.
std::string ReadPieces(const Zip& zip, size_t index, DWORD& error)
{
    UniqueHandle<ZipReader, ZipCloseEntry> reader;
    std::string data;
    error = ZipOpenEntry(zip.Get(), index, reader.Put());
    char piece[32'767];
    // Stops when a read gives 0 bytes or fails. The bytes of a failing read are not appended, so
    // the result holds only the pieces before it.
    for (size_t done = 0;
         error == kOk && (error = ZipReadEntry(reader.Get(), piece, sizeof piece, &done)) == kOk && done > 0;)
        data.append(piece, done);
    return data;
}

/// An archive of empty entries from a DOS host, with names that no tool would agree to write.
void WriteArchiveOf(const char* file, const std::vector<std::string>& names, uint16_t flags = 0)
{
    // Builds the local headers and the directory side by side, then joins them and closes with the
    // end record. The entries have no data, so a local header and its name take 30 bytes plus the
    // name's length: after "a" the next entry starts at offset 31.
    Bytes data, directory;
    for (const std::string& name : names) {
        const auto size = static_cast<uint16_t>(name.size());
        ByteWriter(directory).WriteU32(0x02014B50).Fill(4).WriteU16(flags).Fill(18).WriteU16(size).Fill(12);
        // The offset is the size of data before this entry's local header is appended, so this has
        // to come before the next statement.
        ByteWriter(directory).WriteU32(static_cast<uint32_t>(data.size())).WriteBytes(AsBytes(name));
        // Writing the length as 32 bits fills two fields at once: the 16-bit name length and, with
        // zeros, the 16-bit length of the extra field.
        ByteWriter(data).WriteU32(0x04034B50).Fill(22).WriteU32(size).WriteBytes(AsBytes(name));
    }
    const auto offset = static_cast<uint32_t>(data.size());
    // The cast keeps the low 16 bits, so 70,000 names are recorded as 4,464. The test of the
    // format's limits counts on this.
    const auto count = static_cast<uint16_t>(names.size());
    ByteWriter(data).WriteBytes(directory).WriteU32(0x06054B50).Fill(4).WriteU16(count).WriteU16(count);
    ByteWriter(data).WriteU32(static_cast<uint32_t>(directory.size())).WriteU32(offset).Fill(2);
    WriteTestFile(file, AsText(data));
}

} // namespace

TEST(Zip, ReadsAndChangesWhatAnotherToolMade)
{
    const Contents made{{"first.txt", std::string(200'000, 'a')},
                        {"docs\\", ""},
                        {"docs\\noise", RandomBytes(70'000)},
                        {"docs\\empty", ""},
                        {"void\\", ""},
                        {"last", "the end"}};
    for (const auto& [path, data] : made)
        path.ends_with('\\') ? MakeTestFolder("tree\\" + path) : WriteTestFile("tree\\" + path, data);

    const std::pair<const char*, const char*> kinds[] = {
        {"zip -qr ../a.zip $all", ""},
        {"zip -qr0 ../a.zip $all", ""},
        {"zip -qr - $all | cat >../a.zip", ""}, // data descriptors
        {"zip -qr -fz ../a.zip $all", ""},
        {"echo 'a remark' | zip -qrz ../a.zip $all", "a remark"},
        {"zip -qr ../b.zip $all; (echo 'junk in front'; cat ../b.zip) >../a.zip", "junk in front"},
        {"zip -qr ../b.zip $all; (echo 'counted junk'; cat ../b.zip) >../a.zip; zip -qA ../a.zip", "counted junk"},
    };
    for (const auto& [script, keptText] : kinds) {
        SCOPED_TRACE(script);
        // zip would add to an archive that is already there, so the last round's files have to go
        // first. The tree is made once and shared by all rounds.
        Linux(std::string("rm -rf ?.zip out; cd tree; all='first.txt docs void last'; ") + script);
        const std::string before = ReadTestFile("a.zip");
        Zip zip = Open("a.zip");
        EXPECT_EQ(ExtractAll(zip), made);
        // With nothing deleted there is nothing to gain, and the file must stay the same byte for
        // byte, along with any junk in front.
        EXPECT_EQ(ZipPack(zip.Get()), kOk);
        EXPECT_TRUE(ReadTestFile("a.zip") == before);

        // The folder is written as DOCS here, but the diff below expects New inside out/docs. The
        // new entry therefore has to take over the spelling that the archive already uses.
        EXPECT_EQ(Add(zip, "DOCS\\New\\", "added.txt", std::string(5000, 'x')), kOk);
        EXPECT_EQ(ZipDeleteFile(zip.Get(), IndexOf(zip, "first.txt")), kOk);
        const size_t unpackedSize = ReadTestFile("a.zip").size();
        EXPECT_EQ(ZipPack(zip.Get()), kOk);
        zip.Reset();

        // unzip warns of junk that the offsets do not count.
        const LinuxResult test = RunLinux("unzip -tq a.zip");
        EXPECT_EQ(test.status, std::string_view(keptText) == "junk in front" ? 1 : 0) << test.output;
        EXPECT_EQ(
            RunLinux("unzip -qq a.zip -d out 2>/dev/null; diff -r tree out; wc -c <out/docs/New/added.txt").output,
            "Only in out/docs: New\nOnly in tree: first.txt\n5000\n");
        const std::string after = ReadTestFile("a.zip");
        // Finds the stretch from the second local header, the first one after the name first.txt,
        // up to the start of the directory. The deleted entry comes first, so packing has to carry
        // this stretch over unchanged and in one piece.
        const size_t untouched = before.find("PK\3\4", before.find("first.txt"));
        EXPECT_NE(after.find(before.substr(untouched, before.rfind("PK\1\2", before.rfind("first.txt")) - untouched)),
                  after.npos);
        EXPECT_NE(after.find(keptText), after.npos);
        EXPECT_LT(after.size(), unpackedSize);
    }
}

TEST(Zip, WritesArchivesThatAnotherToolReads)
{
    Zip zip;
    ASSERT_EQ(ZipCreate(TestPath("a.zip").c_str(), ZIP_TYPE::Zip, zip.Put()), kOk);
    const std::string large = RandomBytes(100'000) + std::string(9'000'000, 'z');
    EXPECT_EQ(Add(zip, "", "large", large), kOk);
    EXPECT_EQ(Add(zip, "", "stored", std::string(999, 's'), ZipMethod::Store), kOk);
    // The bytes E9, E0 and FC are é, à and ü in the Windows code page. The listing below shows
    // that another tool reads the same letters.
    EXPECT_EQ(Add(zip, "d\xE9j\xE0\\", "\xFC.txt", "", ZipMethod::Best), kOk);
    EXPECT_EQ(ZipAddFile(zip.Get(), nullptr, "hollow\\", "", ZipMethod::Store), kOk);
    // Names that differ only in case count as the same, as they would in a Windows folder.
    EXPECT_EQ(Add(zip, "", "LARGE", "again"), DWORD{ERROR_FILE_EXISTS});
    EXPECT_EQ(Add(zip, "..\\", "up", ""), DWORD{ERROR_INVALID_NAME});
    zip.Reset();

    EXPECT_EQ(Linux("unzip -Z1 a.zip"), "large\nstored\ndéjà/ü.txt\nhollow/\n");
    // One line for each entry in order: only "large" is deflated. The empty file is stored
    // although ZipMethod::Best was asked for.
    EXPECT_EQ(
        Linux(
            "unzip -q a.zip -d out; test -f out/déjà/ü.txt -a -d out/hollow; unzip -Z a.zip | grep -o 'defN\\| stor '"),
        "defN\n stor \n stor \n stor \n");
    EXPECT_TRUE(ReadTestFile("out\\large") == large);

    zip = Open("a.zip");
    // Later entries move down after a deletion, so deleting index 0 until it fails empties the
    // archive.
    while (ZipDeleteFile(zip.Get(), 0) == kOk) {
    }
    EXPECT_EQ(ZipPack(zip.Get()), kOk);
    EXPECT_THAT(RunLinux("unzip -t a.zip").output, HasSubstr("zipfile is empty"));
}

TEST(Zip, EntriesThatCannotBeExtractedSayWhyAndLeaveNoFile)
{
    WriteTestFile("text", std::string(5000, 't'));
    // The text in rotten.zip is stored as it is, so the X at offset 1000 replaces one letter and
    // leaves all the sizes right. Only the checksum can tell.
    Linux("zip -qP secret locked.zip text; zip -qZ bzip2 other.zip text; zip -q0 rotten.zip text;"
          "printf X | dd of=rotten.zip bs=1 seek=1000 conv=notrunc status=none");
    for (const auto& [name, error] : {std::pair<const char*, DWORD>{"locked.zip", ERROR_FILE_ENCRYPTED},
                                      {"other.zip", ERROR_UNSUPPORTED_TYPE},
                                      {"rotten.zip", ERROR_CRC}}) {
        EXPECT_EQ(Extract(Open(name), 0), error);
        EXPECT_FALSE(TestPathExists("extracted"));
        DWORD pieceError = kOk;
        // The 5,000 bytes fit into one piece of 32,767, so the read that finds the damage is also
        // the first, and nothing of the entry is handed out.
        EXPECT_EQ(ReadPieces(Open(name), 0, pieceError).size(), 0u) << "the last piece holds the damage";
        EXPECT_EQ(pieceError, error);
    }
}

TEST(Zip, StreamsEntriesInAndOutAndStoresWhatDeflatingWouldNotShrink)
{
    // About 14.9 million bytes, enough for the case below that takes 8,500,000 of them. This is
    // more than 8 MiB, or 8,388,608 bytes, so the noise that follows comes too late to change the
    // method.
    const std::string text = Linux("seq 2000000");
    const std::string noise = RandomBytes(9'000'000);
    const struct {
        const char* name;
        std::string data;
        ZipMethod method;
        const char* storedAs;
    } cases[] = {
        {"text", text, ZipMethod::Normal, "defN"},
        {"best", text.substr(0, 100'000), ZipMethod::Best, "defN"},
        {"stored text", text.substr(0, 100'000), ZipMethod::Store, "stor"},
        {"noise", noise.substr(0, 100'000), ZipMethod::Normal, "stor"},
        // Beyond 8 MiB the first 8 MiB decide.
        {"large noise", noise, ZipMethod::Best, "stor"},
        {"text, then noise", text.substr(0, 8'500'000) + noise, ZipMethod::Normal, "defN"},
        {"empty", "", ZipMethod::Normal, "stor"},
    };
    Zip zip;
    ASSERT_EQ(ZipCreate(TestPath("a.zip").c_str(), ZIP_TYPE::Zip, zip.Put()), kOk);
    std::string methods;
    for (const auto& entry : cases) {
        EXPECT_EQ(Stream(zip, entry.name, entry.data, entry.method), kOk) << entry.name;
        methods += std::string(entry.storedAs) + '\n';
    }
    EXPECT_EQ(Stream(zip, "TEXT", "again"), DWORD{ERROR_FILE_EXISTS});

    // What was written of an entry that is given up goes, and nothing else may change the archive meanwhile.
    ASSERT_EQ(ZipTempClose(zip.Get()), kOk);
    Linux("cp a.zip before");
    bool changed = false;
    ASSERT_EQ(ZipReOpen(zip.Get(), ZipMode::ReadWrite, &changed), kOk);
    ASSERT_EQ(ZipBeginAdd(zip.Get(), "", "given up", ZipMethod::Normal), kOk);
    EXPECT_EQ(ZipWriteData(zip.Get(), text.data(), 2'000'000), kOk);
    // The call succeeds, but the file must stay held while an entry is being added. The attempt to
    // open it for writing further down has to fail.
    ASSERT_EQ(ZipTempClose(zip.Get()), kOk);
    EXPECT_EQ(Add(zip, "", "other", "data"), DWORD{ERROR_BUSY});
    EXPECT_EQ(ZipDeleteFile(zip.Get(), 0), DWORD{ERROR_BUSY});
    EXPECT_EQ(ZipPack(zip.Get()), DWORD{ERROR_BUSY});
    EXPECT_FALSE(UniqueFile(CreateFileA(TestPath("a.zip").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr)));
    ZipAbandonAdd(zip.Get());
    zip.Reset();
    // The archive must equal the copy made before the entry was begun, although 2,000,000 bytes
    // had been passed in. The replacement puts spaces around "stor" to match what grep cuts out.
    EXPECT_EQ(Linux("cmp a.zip before && unzip -tqq a.zip && unzip -Z a.zip | grep -o 'defN\\| stor '"),
              std::regex_replace(methods, std::regex("stor"), " stor "));

    zip = Open("a.zip", ZipMode::ReadOnly);
    for (size_t index = 0; index < std::size(cases); ++index) {
        DWORD error = kOk;
        EXPECT_TRUE(ReadPieces(zip, index, error) == cases[index].data) << cases[index].name;
        EXPECT_EQ(error, kOk);
    }
}

TEST(Zip, OpensAndCreatesZipArchivesOnly)
{
    // The copies have the same content as a.zip, so those that are refused are refused for their
    // extension, in either case of letters. The tar holds a whole zip archive inside, which must
    // not make it pass for one.
    Linux("echo x >x; zip -q a.zip x; for e in exe JAR docx odt epub bin; do cp a.zip a.$e; done; tar cf a.tar a.zip");
    Zip zip;
    for (const char* name : {"a.exe", "a.JAR", "a.docx", "a.odt", "a.epub", "a.tar", "x"})
        EXPECT_NE(ZipOpen(TestPath(name).c_str(), zip.Put(), ZipMode::ReadOnly), kOk) << name;
    // Open throws on failure, so this also shows that the unknown extension "bin" is accepted. A
    // handle opened for reading refuses the new entry.
    EXPECT_EQ(Add(Open("a.bin", ZipMode::ReadOnly), "", "y", ""), DWORD{ERROR_ACCESS_DENIED});

    // The refused calls below must neither leave a new file behind nor touch the existing "x".
    const auto files = ListTestFolder();
    EXPECT_EQ(ZipCreate(TestPath("new").c_str(), ZIP_TYPE::Lzh, zip.Put()), DWORD{ERROR_NOT_SUPPORTED});
    EXPECT_EQ(ZipCreate(TestPath("new.lzh").c_str(), ZIP_TYPE::Zip, zip.Put()), DWORD{ERROR_NOT_SUPPORTED});
    EXPECT_EQ(ZipCreate(TestPath("x").c_str(), ZIP_TYPE::Zip, zip.Put()), DWORD{ERROR_FILE_EXISTS});
    EXPECT_EQ(ListTestFolder(), files);
    EXPECT_EQ(ReadTestFile("x"), "x\n");
}

TEST(Zip, NamesAreSafeAndDistinct)
{
    // The order matters, since a name gets its number from those before it: the third twin becomes
    // "twin~2.txt" because "TWIN~1.txt" is taken, whatever the case. A long name is cut to 255
    // characters with its number and extension included: 249 + 2 + 4 for the second "e" name. The
    // string before "ber" is split off because b and e would otherwise be read as part of the hex
    // escape.
    const std::pair<std::string, std::string> cases[] = {
        {"../../up", "__\\__\\up"},
        {"a\\.. \\b", "a\\___\\b"},
        {"/etc//./passwd", "etc\\passwd"},
        {"C:\\boot.ini", "C_\\boot.ini"},
        {"stream:data", "stream_data"},
        {"nul/Com1 .tar.gz", "_nul\\_Com1 .tar.gz"},
        {"console*?.", "console___"},
        {std::string("a\0b", 3), "a_b"},
        {"", "_"},
        {"\x81"
         "ber",
         "\xFC"
         "ber"}, // code page 437
        {"twin.txt", "twin.txt"},
        {"TWIN.txt", "TWIN~1.txt"},
        {"twin.txt", "twin~2.txt"},
        {std::string(300, 'n'), std::string(255, 'n')},
        {std::string(300, 'n'), std::string(253, 'n') + "~1"},
        {std::string(300, 'e') + ".txt", std::string(251, 'e') + ".txt"},
        {std::string(300, 'e') + ".txt", std::string(249, 'e') + "~1.txt"},
        {std::string(250, 'd') + "." + std::string(10, 'd') + ".txt", std::string(250, 'd') + "..txt"},
        {"x." + std::string(300, 'x'), "x." + std::string(253, 'x')},
    };
    std::vector<std::string> stored, shown;
    for (const auto& [storedName, shownName] : cases) {
        stored.push_back(storedName);
        shown.push_back(shownName);
    }
    WriteArchiveOf("dos.zip", stored);
    EXPECT_EQ(Paths(Open("dos.zip")), shown);

    constexpr uint16_t kUtf8 = 0x0800;
    WriteArchiveOf("utf8.zip", {"über", "日本/ā.txt", "．．／x"}, kUtf8);
    // Characters outside the code page become "#U" and their hex code. The full-width dots and
    // slash in the last name must not turn into plain ones, which would spell "..\x".
    EXPECT_THAT(Paths(Open("utf8.zip")), testing::ElementsAre("\xFC"
                                                              "ber",
                                                              "#U65E5#U672C\\#U0101.txt", "#UFF0E#UFF0E#UFF0Fx"));
}

TEST(Zip, RefusesToGrowPastTheFormat)
{
    std::vector<std::string> names;
    while (names.size() < 70'000)
        names.push_back(std::to_string(names.size()));
    WriteArchiveOf("wrapped.zip", names);
    // The end record says 4,464, yet all 70,000 entries have to be listed.
    EXPECT_TRUE(Paths(Open("wrapped.zip")) == names);

    names.resize(65'533);
    WriteArchiveOf("many.zip", names);
    const Zip many = Open("many.zip");
    // This makes 65,534 entries, the most that are accepted. The value 65,535 is the one by which
    // the format refers readers to its 64-bit records.
    EXPECT_EQ(Add(many, "", "last", ""), kOk);
    EXPECT_EQ(Add(many, "", "too many", ""), DWORD{ERROR_FILE_TOO_LARGE});

    // Sparse files: one of 4 GiB, and an empty archive whose directory is 4,096 bytes short of that.
    Linux("truncate -s 4G huge; truncate -s $((0xFFFFF000)) far.zip;"
          "printf 'PK\\5\\6\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\360\\377\\377\\0\\0' >>far.zip");
    const Zip distant = Open("far.zip");
    FileStore huge(TestPath("huge").c_str(), FileStore::Mode::Read);
    // A size of 4 GiB is one more than a 32-bit field can hold.
    EXPECT_EQ(ZipAddFile(distant.Get(), &huge, "", "huge", ZipMethod::Normal), DWORD{ERROR_FILE_TOO_LARGE});
    // The data would end past 4 GiB: 4,294,963,200 + 4,096 is exactly 4 GiB, and the entry's
    // header comes on top. The four bytes of "fits" still find room, and show that the refusals
    // did no harm.
    EXPECT_EQ(Add(distant, "", "too large", RandomBytes(4096)), DWORD{ERROR_FILE_TOO_LARGE});
    EXPECT_EQ(Add(distant, "", "fits", "data"), kOk);
    EXPECT_EQ(Linux("unzip -p far.zip"), "data");
}

TEST(Zip, NoticesChangesMadeWhileTheFileWasReleased)
{
    Linux("echo 1 >a; echo 2 >b; zip -q a.zip a; zip -q b.zip b");
    const Zip zip = Open("a.zip");
    // Starts as true so that the check fails unless the call sets it to false.
    bool changed = true;
    ZipTempClose(zip.Get());
    EXPECT_EQ(ZipReOpen(zip.Get(), ZipMode::ReadOnly, &changed), kOk);
    EXPECT_FALSE(changed);

    ZipTempClose(zip.Get());
    // Names and contents are of equal length and touch copies the time, so size and time cannot
    // give the exchange away.
    Linux("touch -r a.zip b.zip; mv b.zip a.zip"); // of the same size and time
    EXPECT_EQ(ZipReOpen(zip.Get(), ZipMode::ReadWrite, &changed), kOk);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Add(zip, "", "c", "3"), kOk);
    // The added entry follows the one from b.zip, so the handle must have read the new file's
    // directory and not kept the old one.
    EXPECT_EQ(Linux("unzip -p a.zip"), "2\n3");
}

TEST(Zip, APackThatCannotReplaceTheArchiveLeavesItWhole)
{
    Linux("echo 1 >a; echo 2 >b; zip -qm a.zip a b");
    const Zip zip = Open("a.zip");
    EXPECT_EQ(ZipDeleteFile(zip.Get(), 0), kOk);
    // This handle does not share deletion, so Windows does not let the archive be replaced while
    // it is open.
    const UniqueFile reader(CreateFileA(TestPath("a.zip").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_NE(ZipPack(zip.Get()), kOk);
    // The deletion made before the pack stays in force, and ls shows that no temporary file is
    // left.
    EXPECT_EQ(Linux("ls; unzip -p a.zip"), "a.zip\n2\n");
}
