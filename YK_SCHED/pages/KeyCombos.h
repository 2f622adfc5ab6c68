#pragma once

#include "framework/Controls.h"

#include <vector>

class CSchedDoc;

/// A combo box that shows a sound, a semaphore or a task by its name and stands for its number, the key.
class CKeyCombo : public CComboBox {
public:
    using Key = std::uint32_t;
    static constexpr Key kNoKey = 0;

    explicit CKeyCombo(CSchedDoc& doc) : m_doc(doc) {}

    /// Fills the list and shows the key's entry.
    void SetKey(Key key);
    /// The key of what the box shows now. A key that names nothing any more stays until the user has been in the box.
    Key GetKey();

protected:
    struct Choice {
        Key key;
        CString text;
    };

    const MessageMap& GetMessageMap() const override;
    CSchedDoc& GetDoc() const { return m_doc; }

    virtual std::vector<Choice> ListChoices() const = 0;
    /// The key for a typed text that names nothing yet.
    virtual Key CreateChoice(const CString&) { return kNoKey; }

private:
    void FillList();
    void OnKillFocus();
    void ResolveText();

    CSchedDoc& m_doc;
    Key m_key = kNoKey;
    bool m_isKeyListed = false;
};

/// Offers the sounds; a new label makes a new sound.
class CSoundCombo : public CKeyCombo {
public:
    using CKeyCombo::CKeyCombo;

    /// A sound that has no label counts as none.
    void SetKey(int sound);

protected:
    std::vector<Choice> ListChoices() const override;
    Key CreateChoice(const CString& text) override;
};

/// Offers the semaphores; a new description makes a new semaphore.
class CSemaphoreCombo : public CKeyCombo {
public:
    using CKeyCombo::CKeyCombo;

protected:
    std::vector<Choice> ListChoices() const override;
    Key CreateChoice(const CString& text) override;
};

/// Offers the tasks.
class CTaskCombo : public CKeyCombo {
public:
    using CKeyCombo::CKeyCombo;

protected:
    std::vector<Choice> ListChoices() const override;
};
