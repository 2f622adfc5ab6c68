#pragma once

#include "compare/CompareView.h"
#include "framework/Document.h"

#include <functional>

/// The file in one pane of the Compare Files window. Its text and its modified flag lie in its view, without which it
/// must not be used.
class CMultiDoc : public CDocument {
public:
    /// Told the path, which may be empty, after New, Open and Save As.
    using FileListener = std::function<void(const CString& path)>;

    explicit CMultiDoc(FileListener listener);

    CCompareView& View() const { return static_cast<CCompareView&>(*GetFirstView()); }
    /// Offers to save the present text, and then opens the file.
    bool OpenInstead(const CString& path) { return SaveModified() && OnOpenDocument(path); }

    /// Refuses a file that is empty, binary or unreadable, and then keeps its text.
    bool OnOpenDocument(const CString& path) override;
    bool OnSaveDocument(const CString& path) override;
    void Serialize(CArchive& archive) override { View().Serialize(archive); }
    void DeleteContents() override { View().ClearText(); }
    bool IsModified() const override { return View().Edit().GetModify(); }
    void SetModifiedFlag(bool modified) override { View().Edit().SetModify(modified); }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnFileNew();
    void OnFileOpen();
    void OnUpdateSave(CCmdUI& ui) { ui.Enable(IsModified() && !GetPathName().IsEmpty()); }
    void OnUpdateSaveAs(CCmdUI& ui) { ui.Enable(View().IsExact()); }

    FileListener m_listener;
};
