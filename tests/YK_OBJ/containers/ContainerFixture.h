/*
 * Lets a test list, read, write and remove container entries with one call each, and checks how
 * refusals are told to the user. The helpers look their path up anew through the object manager
 * and release it before they return, so a container stays open between calls only if the test
 * holds a node in it. The constructor points TMP at a folder of the test's own before a container
 * can be opened, and the destructor puts the old value back and looks for leftovers.
 */
#pragma once

#include "obj/ObjectManager.h"
#include "obj/OpenObject.h"
#include "obj/OperationArray.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

/// Reaches into archives and images by path, as the panels and operations do, with a temporary folder that each test
/// must leave empty.
class ContainerFixture : public HostAppTest {
protected:
    ContainerFixture()
    {
        GetEnvironmentVariableA("TMP", m_oldTemporaryFolder, MAX_PATH);
        SetEnvironmentVariableA("TMP", MakeTestFolder("temporary").c_str());
    }

    ~ContainerFixture() override
    {
        SetEnvironmentVariableA("TMP", m_oldTemporaryFolder);
        EXPECT_THAT(ListTestFolder("temporary"), testing::IsEmpty());
        EXPECT_EQ(GetObjectManager()->GetContainerCount(), 0u);
    }

    static NodeRef Find(const std::string& path, PathMode mode = PathMode::Existing, NodeKind kind = NodeKind::Any)
    {
        return GetObjectManager()->AddNewObject(TestPath(path).c_str(), mode, kind);
    }

    static NodeRef Node(const std::string& path, PathMode mode = PathMode::Existing, NodeKind kind = NodeKind::Any)
    {
        NodeRef node = Find(path, mode, kind);
        // A path that should exist but does not ends the test with its error code, so the helpers
        // below need no null check. Use Find where null is an expected answer.
        if (!node)
            throw std::runtime_error(path + " gives error " + std::to_string(GetLastError()));
        return node;
    }

    /// In the container's order; a directory's name ends in a backslash.
    static std::vector<std::string> List(const std::string& path)
    {
        COperationArray entries;
        if (!Node(path)->GetListForOperation(entries))
            return {"(failed)"};
        std::vector<std::string> names;
        for (const NodeHold& entry : entries)
            names.push_back(entry->GetName() + std::string(entry->Object()->IsFile() ? "" : "\\"));
        return names;
    }

    static std::string Read(const std::string& path)
    {
        const NodeRef node = Node(path);
        COpenObject file(*node->Object(), OpenMode::Read);
        // One byte more than the stated size, so that an object delivering too much is noticed:
        // for a size of 4 it asks for 5 and must get 4.
        std::string data(static_cast<size_t>(node->Object()->GetSize()) + 1, '\0');
        const auto count = file ? file.Read(data.data(), static_cast<DWORD>(data.size())) : std::nullopt;
        return count && file.Close() ? data.substr(0, *count) : "(failed)";
    }

    static bool Write(const std::string& path, std::string_view data)
    {
        const NodeRef node = Node(path, PathMode::Create, NodeKind::File);
        COpenObject file(*node->Object(), OpenMode::Create);
        // Close counts as part of the write, since some containers take in the data only then.
        return file && file.Write(data.data(), static_cast<DWORD>(data.size())) && file.Close();
    }

    static bool Remove(const std::string& path) { return Node(path)->Object()->Remove(); }

    /// Expects `operation` to fail after one message that contains `reason`.
    void ExpectRefusal(const char* reason, const std::function<bool()>& operation)
    {
        // Clears earlier messages, so that the count below is this operation's alone. The one
        // answer is to cancel.
        app->messages.clear();
        app->answers = {IDCANCEL};
        EXPECT_FALSE(operation());
        ASSERT_EQ(app->messages.size(), 1u) << reason;
        EXPECT_THAT(std::string(app->messages[0].text), testing::HasSubstr(reason));
    }

private:
    char m_oldTemporaryFolder[MAX_PATH] = {};
};
