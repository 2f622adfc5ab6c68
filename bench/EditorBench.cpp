/*
 * Two rows time how the editor takes in a large text file. The first sets opening a file in the
 * editor against a bare rich edit control that streams in the same file; the second sets loading
 * over a full document against the same call over an empty one. Both sides finish with
 * UpdateWindow, so painting is part of what is timed.
 */
#include "Bench.h"

#include "support/EditorTest.h"

#include <richedit.h>

namespace {

// The control takes zero as success and any other value as an error that stops the stream, so the
// result of ReadFile is inverted. At the end of the file ReadFile succeeds with a count of zero,
// which ends the stream.
DWORD CALLBACK ReadPiece(DWORD_PTR file, BYTE* buffer, LONG size, LONG* count)
{
    return !ReadFile(reinterpret_cast<HANDLE>(file), buffer, size, reinterpret_cast<DWORD*>(count), nullptr);
}

/// A visible control with the editor's styles and font, filled from a file.
UniqueWindow StreamIntoBareControl(const std::string& path, const CWnd& parent)
{
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL;
    const CSize size = parent.GetClientRect().Size();
    UniqueWindow control(CreateWindow("RICHEDIT", "", kStyle, 0, 0, size.cx, size.cy, parent, {}, {}, {}));
    const WindowRef edit = control.Get();
    // The limit also holds for streamed text, and a rich edit control starts with 32,767
    // characters, far fewer than the file has.
    edit.SendMessage(EM_EXLIMITTEXT, 0, INT_MAX);
    edit.SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, &AfxGetRegistry()->fonts.editor);
    const UniqueFile file(CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, {}, OPEN_EXISTING, 0, {}));
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(file.Get()), 0, ReadPiece};
    edit.SendMessage(EM_STREAMIN, SF_TEXT, &stream);
    edit.UpdateWindow();
    return control;
}

// Adds whole lines of 62 bytes until `size` is reached, so the result can be a little longer:
// 1,000,000 gives 16,130 lines and 1,000,060 bytes. Callers therefore compare with the length of
// the text, not with `size`.
std::string LargeText(std::size_t size)
{
    std::string text;
    for (int line = 1; text.size() < size; ++line)
        text += FormatText("%6d The quick brown fox jumps over the lazy dog, and back\r\n", line).View();
    return text;
}

} // namespace

BENCH_ROW(EditorTest, "edit-open", 1.3)
{
    const std::string text = LargeText(1'000'000);
    const std::string path = WriteTestFile("large.txt", text);

    UniqueWindow bare;
    const auto openPane = [&] {
        Open(path);
        View().UpdateWindow();
        EXPECT_EQ(GetWindowTextLength(View()), std::ssize(text));
    };
    const auto closeBoth = [&] {
        bare.Reset();
        // After a turn of the bare control there may be no editor to close.
        if (IsEditorOpen())
            Main().SendCommand(ID_FILE_CLOSE);
        PumpMessages();
    };
    return MedianRatio(
        {.ours = openPane, .baseline = [&] { bare = StreamIntoBareControl(path, Main()); }, .reset = closeBoth});
}

BENCH_ROW(EditorTest, "edit-reopen", 1.5)
{
    const std::string text = LargeText(2'000'000);
    const std::string loaded = WriteTestFile("loaded.txt", text);
    const std::string path = WriteTestFile("other.txt", text);
    const std::string empty = WriteTestFile("empty.txt");

    const auto openInEditor = [&](const std::string& present) {
        if (IsEditorOpen())
            Main().SendCommand(ID_FILE_CLOSE);
        PumpMessages();
        Open(present);
        View().UpdateWindow();
    };
    // Serves as both sides of the row; only the document that the reset has left in the editor
    // differs.
    const auto openOver = [&] {
        EXPECT_TRUE(Document().OnOpenDocument(path.c_str()));
        View().UpdateWindow();
        EXPECT_EQ(GetWindowTextLength(View()), std::ssize(text));
    };
    return MedianRatio({.ours = openOver,
                        .baseline = openOver,
                        .reset = [&] { openInEditor(loaded); },
                        .resetBaseline = [&] { openInEditor(empty); }});
}
