#pragma once

#include "frame/YKDocument.h"

/// The document of the quick view. It bears the name of the file that is shown but holds none of it, so it never saves.
class CViewerDoc : public CYKDocument {
public:
    bool OnOpenDocument(const CString&) override { return true; }
    bool OnSaveDocument(const CString&) override { return false; }

protected:
    const MessageMap& GetMessageMap() const override;
};
