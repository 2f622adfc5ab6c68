/*
 * Tests the hex editor without a window, from the choice of where its bytes are kept, through the
 * edited data and its saving, to the formatted lines, the cursor and the typing of digits.
 * CHexData holds the bytes and their changes, and CHexEditor takes it over in Reset and adds the
 * layout and the cursor. A save has two steps that belong together: WriteTo fills a replacement
 * file, and OnSaveEnded then tells the data how it went.
 */
#include "hex/HexEditor.h"

#include "framework/ReplacementFile.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <random>

using namespace std::string_literals;

namespace {

// The CFile ends with this function, so in every mode the data must go on working without it.
// Sharing both reading and writing lets the tests replace the file later.
CHexData Load(const std::string& contents, StorageMode mode = StorageMode::Memory)
{
    CFile file(WriteTestFile("data.bin", contents), CFile::Mode::Read, CFile::Share::ReadWrite);
    return CHexData(file, mode);
}

std::string TextOf(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Without the commit the replacement file is dropped and the file called name stays as it was,
// which stands for a save that failed. OnSaveEnded is called in both cases, and after the commit.
void Save(CHexData& data, const char* name, bool commit = true)
{
    CReplacementFile file(TestPath(name));
    data.WriteTo(file);
    if (commit)
        file.Commit();
    data.OnSaveEnded(commit, TestPath(name));
}

bool HasTemporaryCopy()
{
    char folder[MAX_PATH];
    GetTempPath(sizeof folder, folder);
    WIN32_FIND_DATA found;
    return static_cast<bool>(UniqueFind(FindFirstFile(CString(folder) + "~YK*", &found)));
}

} // namespace

TEST(HexStorage, TheModeFollowsSizeMemoryAndFreeSpace)
{
    using enum StorageMode;
    // The cases lie on both sides of a limit. With 8,000,000 bytes of memory, files from 200,000
    // bytes on stay on disk; with one byte more, that starts at 1,000,000. The temporary copy
    // needs more free space than 1.1 times the file: 1,100,000 bytes are too few for 1,000,000,
    // and 1,100,001 are enough.
    const std::pair<StorageFacts, StorageMode> cases[] = {
        {{199'999, false, 8'000'000, 0}, Memory},
        {{200'000, false, 8'000'000, 0}, File},
        {{999'999, false, 8'000'001, 0}, Memory},
        {{1'000'000, false, 8'000'001, 1'100'000}, File},
        {{1'000'000, false, 8'000'001, 1'100'001}, TemporaryCopy},
        {{1'000'000, true, 8'000'001, 0}, TemporaryCopy},
    };
    for (const auto& [facts, mode] : cases)
        EXPECT_EQ(ChooseStorageMode(facts), mode) << facts.fileSize << ' ' << facts.freeTemporarySpace;
}

TEST(HexData, InEveryModeTheFileChangesOnlyOnSaveAndThenExactly)
{
    for (const StorageMode mode : {StorageMode::Memory, StorageMode::File, StorageMode::TemporaryCopy}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string original = RandomBytes(1024 * 1024 + 5);
        std::string expected = original;
        CHexData data = Load(original, mode);
        EXPECT_EQ(HasTemporaryCopy(), mode == StorageMode::TemporaryCopy);
        // Nothing has changed yet, but the file being replaced is the one that the data was loaded
        // from.
        Save(data, "data.bin");
        EXPECT_TRUE(ReadTestFile("data.bin") == original);

        // The generator has its default seed, so the choices are the same in each mode and each
        // run.
        std::mt19937 random;
        const auto edit = [&] {
            for (int count = 0; count < 100; ++count) {
                // Close to the ends, so that the changes meet each other.
                const int fromEnd = random() % 40;
                const int position = random() % 2 ? fromEnd : data.GetLength() - fromEnd;
                const auto value = static_cast<std::uint8_t>(random());
                // Behind the last byte there is nothing to overwrite, so a change at that position
                // has to be an insertion.
                if (position == data.GetLength() || random() % 2) {
                    data.Insert(position, value);
                    expected.insert(position, 1, value);
                } else {
                    data.Overwrite(position, value);
                    expected[position] = value;
                }
                ASSERT_EQ(TextOf(data.Read(position / 2 * 2, 16)), expected.substr(position / 2 * 2, 16));
            }
        };

        edit();
        // After a failed save the changes must still be there, since the next round of edits
        // builds on them.
        Save(data, "data.bin", false);
        edit();
        Save(data, "other.bin");
        EXPECT_TRUE(ReadTestFile("data.bin") == original);
        EXPECT_TRUE(ReadTestFile("other.bin") == expected);
        edit();
        Save(data, "other.bin");
        EXPECT_TRUE(ReadTestFile("other.bin") == expected);

        data = {};
        EXPECT_FALSE(HasTemporaryCopy());
        EXPECT_THAT(ListTestFolder(), testing::ElementsAre("data.bin", "other.bin"));
    }
}

TEST(HexEditor, LinesShowTheDataAndNothingBehindIt)
{
    CHexEditor editor;
    editor.Reset(Load("0123456789:;<=>?\0\x1F\xE4"s));
    EXPECT_EQ(editor.FormatLine(0), " 00000000  30 31 32 33 34 35 36 37  38 39 3A 3B 3C 3D 3E 3F  0123456789:;<=>?");
    // The three bytes end at column 19, and 42 blanks lead to column 61, where the characters of a
    // full line start too. 00 and 1F have no printable form and become dots.
    EXPECT_EQ(editor.FormatLine(1).TrimRight(), " 00000010  00 1F E4" + std::string(42, ' ') + "..\xE4");
    EXPECT_EQ(editor.GetLineCount(), 2);

    editor.ToggleBytesPerLine();
    EXPECT_EQ(editor.FormatLine(1), " 00000008  38 39 3A 3B 3C 3D 3E 3F  89:;<=>?");
    EXPECT_EQ(editor.GetLineCount(), 3);
}

TEST(HexEditor, TheCursorStaysInsideTheData)
{
    CHexEditor editor;
    editor.Reset(Load(std::string(18, 'x')));
    // Byte n of a line has its first digit at column 11 + 3n, plus one from the ninth byte on. The
    // last of 16 is therefore at 11 + 45 + 1 = 57.
    const auto cursor = [&] { return std::pair(editor.GetCursorLine(), editor.GetCursorColumn()); };
    editor.MoveLeft();
    editor.MoveByLines(-1);
    EXPECT_EQ(cursor(), std::pair(0, 11));
    editor.MoveToLineEnd();
    EXPECT_EQ(cursor(), std::pair(0, 57));
    editor.MoveRight();
    EXPECT_EQ(cursor(), std::pair(1, 11));
    editor.MoveLeft();
    editor.MoveByLines(5);
    editor.MoveRight();
    // Column 17 is the place behind the two bytes of the second line, where a new byte can be
    // appended.
    EXPECT_EQ(cursor(), std::pair(1, 17));

    editor.ToggleBytesPerLine();
    editor.MoveByLines(-1);
    EXPECT_EQ(cursor(), std::pair(1, 17));
    editor.MoveToCharacter(0, 39); // the fourth of the characters
    EXPECT_EQ(cursor(), std::pair(0, 20));
}

TEST(HexEditor, DigitsOverwriteInsertAndAppend)
{
    CHexEditor editor;
    // The 5 limits the length: two bytes, one inserted and two appended fill it, and the next
    // digit is refused.
    editor.Reset(Load("\x12\x34"), 5);
    EXPECT_FALSE(editor.Type('g'));
    EXPECT_FALSE(editor.Type('\0'));
    editor.Type('a');
    editor.MoveRight();
    editor.ToggleInserting();
    // Inserting B makes a new byte B0 in front of 34, whereas the earlier a only replaced the
    // first digit of 12.
    editor.Type('B');
    editor.MoveToByte(INT_MAX);
    editor.ToggleInserting();
    for (const char digit : {'c', 'd', 'e', 'f'})
        EXPECT_TRUE(editor.Type(digit));
    EXPECT_FALSE(editor.Type('0'));
    EXPECT_EQ(TextOf(editor.GetData().Read(0, 16)), "\xA2\xB0\x34\xCD\xEF");
}
