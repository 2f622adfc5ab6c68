#pragma once

#include "framework/String.h"

#include <array>
#include <cstdint>

enum class ConfirmAnswer { Yes, No, YesToAll, NoToAll, Cancel };

/// A question about one object, in three lines.
struct Question {
    std::array<CString, 3> lines;
    bool hideToAll = false;
};

/// The user as a running operation sees them: someone who watches, answers questions and may cancel.
class COperationUser {
public:
    virtual ConfirmAnswer Confirm(const Question& question) = 0;
    /// Called before each object and each chunk, which keeps the windows alive. True from the user's Cancel on.
    virtual bool PollCancel() = 0;

    virtual void ShowCurrentObject(const CString& directory) = 0;
    virtual void ShowProgressNames(const CString& source, const CString& target) = 0;
    virtual void SetTotalRange(uint64_t amount) = 0;
    virtual void SetFileRange(uint64_t amount) = 0;
    virtual void SetProgress(uint64_t totalPosition, uint64_t filePosition) = 0;

protected:
    ~COperationUser() = default;
};
