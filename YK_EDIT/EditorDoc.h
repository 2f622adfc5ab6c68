#pragma once

#include "frame/YKDocument.h"
#include "print/HeaderFooterFormat.h"

class CHexView;
class CRichEditView;

/// The editor pane's document. The data lies in its view, which it exchanges to suit the file: the text view, or the
/// hex view for a binary file.
class CEditorDoc : public CYKDocument {
public:
    CEditorDoc();

    /// Opens the active object; without a file there is no editor pane.
    bool OnNewDocument() override;
    bool OpenPanelFile() override;
    bool OnOpenDocument(const CString& path) override;
    bool OnSaveDocument(const CString& path) override;
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;
    bool IsModified() const override;
    void SetModifiedFlag(bool modified = true) override;
    /// The hex view has no read-only state.
    void SetReadOnly(bool readOnly) override;

    HeaderAndFooter& GetHeaderAndFooter() { return m_headerAndFooter; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    enum class ViewKind { Text, Hex };

    // Each is null while the other one is in use.
    CRichEditView* TextView() const;
    CHexView* HexView() const;
    void SwitchView(ViewKind kind);
    void ShowNewContents();

    void OnFileNew();
    void OnFileOpen();
    void OnUpdateFileSave(CCmdUI& ui);

    HeaderAndFooter m_headerAndFooter;
};
