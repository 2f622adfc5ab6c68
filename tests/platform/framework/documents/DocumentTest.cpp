/*
 * Tests how a document is saved and loaded when things go well and when they fail part of the way.
 * The fixture leaves the old bytes on disk and the new ones in memory, so a test can tell from
 * either side what was saved or lost. script supplies the answer to message boxes and the fault to
 * raise, and records the boxes shown.
 */
#include "Notes.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w', '!'};

/// Starts with a file that holds the old bytes, open in a document that holds the new ones.
class Documents : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        // The folder has a fixed name, so what an earlier test left in it is cleared first.
        // FileCount relies on this.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directory(m_folder);
        // The temporary closes the file at the end of the statement, before Open reads it.
        CFile(m_path, CFile::Mode::Create).Write(kOld);
        m_note = Open(m_path);
        ASSERT_TRUE(m_note);
        ASSERT_EQ(m_note->content, kOld);
        m_note->content = kNew;
        // Changing content directly does not mark the document, and without the mark closing would
        // not offer to save.
        m_note->SetModifiedFlag();
    }

    Bytes OnDisk() const { return CFile(m_path, CFile::Mode::Read).ReadToEnd(); }
    auto FileCount() const { return std::ranges::distance(std::filesystem::directory_iterator(m_folder)); }

    // m_path is built from m_folder, so m_folder has to be declared first.
    const std::filesystem::path m_folder = std::filesystem::temp_directory_path() / "notes";
    const CString m_path = (m_folder / "Note.txt").string();
    NoteDoc* m_note = nullptr;
};

TEST_F(Documents, ClosingOffersToSave)
{
    EXPECT_EQ(m_note->GetTitle(), "Note.txt");
    // The answer must be set beforehand, because the box is answered while SendMessage is still
    // running.
    script.answer = IDYES;
    FrameOf(m_note)->SendMessage(WM_CLOSE);
    EXPECT_THAT(script.boxes, ElementsAre(HasSubstr("Note.txt")));
    EXPECT_EQ(OnDisk(), kNew);
    EXPECT_EQ(script.alive, 0);
}

TEST_F(Documents, AFailedSaveKeepsTheFileTheChangesAndTheWindow)
{
    // The fault strikes while the document is being written. The close has to be abandoned, and no
    // half-written file may remain beside the old one.
    script.fault = Fault::Serialize;
    script.answer = IDYES;
    m_main->SendMessage(WM_CLOSE);
    ASSERT_EQ(AfxGetMainWnd(), m_main);
    EXPECT_THAT(script.boxes, ElementsAre(HasSubstr("Save"), "The disk gave up."));
    EXPECT_EQ(OnDisk(), kOld);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_TRUE(m_note->IsModified());

    script.fault = Fault::None;
    EXPECT_FALSE(m_note->DoSave((m_folder / "missing" / "Other.txt").string()));
    // A new path is taken over once the save has succeeded, so a failed one leaves the old path in
    // use.
    EXPECT_EQ(m_note->GetPathName(), m_path);

    m_main->SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(OnDisk(), kNew);
    EXPECT_FALSE(m_note->IsModified());
}

TEST_F(Documents, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    // The file is missing, so loading fails before the document is touched, and content, path and
    // mark stay.
    EXPECT_FALSE(m_note->OnOpenDocument(m_path + ".missing"));
    EXPECT_THAT(script.boxes, ElementsAre(HasSubstr("Note.txt.missing")));
    EXPECT_EQ(m_note->content, kNew);
    EXPECT_EQ(m_note->GetPathName(), m_path);
    EXPECT_TRUE(m_note->IsModified());
}

TEST_F(Documents, AHalfReadFileLeavesNoPathToSaveOver)
{
    script.fault = Fault::Serialize;
    // Here the file opens and the fault comes while reading, when the old content is already given
    // up. The document is emptied and loses its path; otherwise a later save could overwrite the
    // good file with half of it.
    EXPECT_FALSE(m_note->OnOpenDocument(m_path));
    EXPECT_THAT(m_note->content, IsEmpty());
    EXPECT_EQ(m_note->GetPathName(), "");
    EXPECT_FALSE(m_note->IsModified());
}

} // namespace
