#pragma once

#include "common/RichEdit.h"

class CFile;

/// Carries a text between a file and a rich edit control, so that a save changes only what the user has changed. A
/// file of which the control cannot hold every byte is shown as well as may be, but can never be saved.
class CRichEditFile {
public:
    /// Whether there is a zero byte among the first 4,096 bytes of a file.
    static bool IsBinaryFile(CFile& file);

    void Load(CRichEdit edit, CFile& file);
    /// Throws for a text that is not exact.
    void Save(CRichEdit edit, CFile& file) const;

    /// Whether the control was given the file to the byte.
    bool IsExact() const { return m_flawId == 0; }
    /// Tells the user why the text is not exact; empty when it is.
    CString DescribeFlaw() const;

private:
    CString m_path;
    UINT m_flawId = 0;
    /// The mark is kept from the control, which would convert the text that follows it, with losses.
    bool m_hasUtf8Mark = false;
};
