/*
 * Moves a file's bytes into the control and back. Load reads the text out again to see whether the
 * control kept it, and records any flaw and the UTF-8 mark; Save depends on both, refusing a
 * flawed text and writing the mark back first.
 */
#include "common/RichEditFile.h"

#include "framework/File.h"
#include "resources/TextIds.h"

#include <algorithm>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kBinaryTestSize = 4096;
/// Filling the control to its limit takes long, and would still not show all.
constexpr std::size_t kShownOfOverlongText = 1024 * 1024;

std::string ReadStart(CFile& file, std::size_t most)
{
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(file.GetLength(), most)), '\0');
    file.Seek(0);
    text.resize(file.Read(text.data(), text.size()));
    return text;
}

} // namespace

bool CRichEditFile::IsBinaryFile(CFile& file)
{
    return ReadStart(file, kBinaryTestSize).find('\0') != std::string::npos;
}

void CRichEditFile::Load(CRichEdit edit, CFile& file)
{
    // The extra byte tells a file of exactly the limit, which is loaded whole, from a longer one.
    std::string text = ReadStart(file, CRichEdit::kTextLimit + 1);
    m_path = file.GetFilePath();
    m_flawId = 0;
    if (text.size() > CRichEdit::kTextLimit) {
        text.resize(kShownOfOverlongText);
        m_flawId = IDS_TEXT_TOO_LONG;
    } else if (text.find('\0') != std::string::npos) {
        m_flawId = IDS_TEXT_HAS_ZERO_BYTES;
    }
    // Must follow the test for zero bytes, which would find none afterwards.
    std::ranges::replace(text, '\0', ' ');
    m_hasUtf8Mark = text.starts_with(kUtf8Mark);
    if (m_hasUtf8Mark)
        text.erase(0, kUtf8Mark.size());

    edit.StreamIn(text);
    // An earlier flaw is kept, as it names the first cause. The mark is missing on both sides of
    // the comparison.
    if (IsExact() && edit.StreamOutToBuffer() != text)
        m_flawId = IDS_TEXT_ALTERED;
}

void CRichEditFile::Save(CRichEdit edit, CFile& file) const
{
    if (!IsExact())
        throw CException(DescribeFlaw());
    if (m_hasUtf8Mark)
        file.Write(kUtf8Mark.data(), kUtf8Mark.size());
    const std::string text = edit.StreamOutToBuffer();
    file.Write(text.data(), text.size());
}

CString CRichEditFile::DescribeFlaw() const
{
    return IsExact() ? CString() : FormatText(m_flawId, m_path);
}
