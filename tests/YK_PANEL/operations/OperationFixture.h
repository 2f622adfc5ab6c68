/*
 * Gives the operation tests a disk to work on and a user who never waits. A test writes files into
 * its own folder, runs an operation on nodes made from their paths, and then compares the disk,
 * the questions and the message boxes with what it expects. `ScriptedUser` answers the
 * confirmations and records the progress calls, while `CDismissingApp` stands in for the message
 * boxes. Hooks in both let a test change the disk in the middle of an operation. Operations borrow
 * the fixture's one `user`, so what it recorded is there to check after they end.
 */
#pragma once

#include "FailingFiles.h"
#include "operations/CopyStep.h"
#include "operations/Destination.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

#include <map>

/// Closes unseen the message boxes for which a test has no answer.
class CDismissingApp : public CTestHostApp {
public:
    int DoMessageBox(const char* text, UINT style) override
    {
        // The hook runs before the answers are looked at, so it can still supply one for this very
        // box.
        if (whileShown)
            whileShown();
        if (answers.empty())
            answers.push_back(IDCANCEL);
        return CTestHostApp::DoMessageBox(text, style);
    }

    std::function<void()> whileShown;
};

/// Answers from a list, and with Yes when that is used up.
class ScriptedUser final : public COperationUser {
public:
    ConfirmAnswer Confirm(const Question& question) override
    {
        // Recorded before the answer is chosen, so the size counts from 1. With answers {No}, the
        // first question finds 1 <= 1 and gets No, and the second finds 2 > 1 and gets Yes.
        questions.push_back(question);
        return questions.size() <= answers.size() ? answers[questions.size() - 1] : ConfirmAnswer::Yes;
    }
    bool PollCancel() override
    {
        polledAt.push_back(filePosition);
        // Counts first, so a `cancelAtPoll` of 1 cancels at the first look. From then on each
        // later look says cancel too.
        return ++polls >= cancelAtPoll;
    }
    void ShowCurrentObject(const CString&) override {}
    void ShowProgressNames(const CString& source, const CString&) override
    {
        if (whileShowing)
            whileShowing(source);
    }
    void SetTotalRange(uint64_t amount) override { total = amount; }
    void SetFileRange(uint64_t amount) override { fileRange = amount; }
    void SetProgress(uint64_t totalPosition, uint64_t newFilePosition) override
    {
        position = totalPosition;
        filePosition = newFilePosition;
        // A range of 0 is left out, because position 0 would count as full before anything was
        // read.
        if (whenFileBarFull && fileRange > 0 && filePosition == fileRange)
            whenFileBarFull();
    }

    std::function<void(const CString& source)> whileShowing;
    std::function<void()> whenFileBarFull;
    std::vector<ConfirmAnswer> answers;
    std::vector<Question> questions;
    unsigned cancelAtPoll = UINT_MAX;
    unsigned polls = 0;
    uint64_t total = 0;
    uint64_t position = 0;
    uint64_t fileRange = 0;
    uint64_t filePosition = 0;
    /// Where the file's bar stood at each look for a cancel.
    std::vector<uint64_t> polledAt;
};

/// Files by their paths below some directory, with their contents.
using Tree = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

class OperationFixture : public HostAppTestWith<CDismissingApp> {
protected:
    static constexpr CopyOptions kCopy{};
    static constexpr CopyOptions kMove{.removeSource = true};

    // Runs after the locals of the test body and the members of derived fixtures are gone, so what
    // is still counted has outlived the test.
    ~OperationFixture() override { EXPECT_EQ(GetObjectManager()->GetRootCount(), 0u) << "a node was not released"; }

    static NodeRef Node(const std::string& path)
    {
        NodeRef node = GetObjectManager()->AddNewObject(TestPath(path).c_str(), PathMode::Existing, NodeKind::Any);
        // Throws instead of returning null, so callers may dereference the result at once.
        if (!node)
            throw std::runtime_error(path + " is not there");
        return node;
    }

    static COperationArray List(const Names& paths)
    {
        COperationArray list;
        for (const std::string& path : paths)
            list.Add(Node(path).Get());
        return list;
    }

    // An empty `directory` stands for the test folder itself.
    static void WriteTree(const std::string& directory, const Tree& files)
    {
        MakeTestFolder(directory);
        for (const auto& [name, contents] : files)
            WriteTestFile(directory + '\\' + name, contents);
    }

    /// Of a directory, an archive or a disk image, with the names in lower case.
    static Tree ReadTree(const std::string& directory)
    {
        Tree files;
        // A directory that is not there reads as an empty tree, the same as one without files.
        if (TestPathExists(directory))
            AddFiles(*Node(directory), "", files);
        return files;
    }

    void Copy(const Names& sources, const std::string& destination, const CopyOptions& options = kCopy)
    {
        Copy(List(sources), ResolveDestination(TestFolder(), destination, NodeKind::Any), options);
    }

    void Copy(const COperationArray& sources, const NodeRef& destination, const CopyOptions& options)
    {
        COperation operation(user);
        // A destination that did not resolve copies nothing, and a test notices only by what is
        // then missing.
        if (destination)
            CCopyStep(operation, options).Walk(true).RunOperationList(sources, destination->Object());
    }

    /// The texts of the message boxes since the last call, one after the other.
    std::string Told()
    {
        std::string texts;
        for (const auto& message : std::exchange(app->messages, {}))
            texts += message.text.Str() + '\n';
        return texts;
    }

    // Not reset between operations: a second one in the same test takes up the answers where the
    // first left off.
    ScriptedUser user;

private:
    static void AddFiles(CYkPathNode& directory, const std::string& prefix, Tree& files)
    {
        COperationArray entries;
        EXPECT_TRUE(directory.GetListForOperation(entries)) << directory.GetName();
        for (const NodeHold& entry : entries) {
            const std::string name = prefix + ToLower(entry->GetName()).Str();
            // Only files enter the tree. An empty directory leaves no trace, so tests that care
            // about one use ListTestFolder instead.
            if (!entry->Object()->IsFile()) {
                AddFiles(*entry, name + '\\', files);
                continue;
            }
            std::string contents(static_cast<size_t>(entry->Object()->GetSize()), '\0');
            COpenObject file(*entry->Object(), OpenMode::Read);
            EXPECT_TRUE(file && file.Read(contents.data(), static_cast<DWORD>(contents.size())) == contents.size())
                << name;
            files[name] = contents;
        }
    }
};
