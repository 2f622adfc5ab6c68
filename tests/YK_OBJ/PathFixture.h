#pragma once

#include "obj/ObjectManager.h"
#include "obj/OperationArray.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

/// Resolves paths in the test's folder, and checks that the test leaves no node, search or container behind.
///
/// Any file named *.box opens as a container with the directories DIR, which holds b.txt, and DAMAGED, whose listing
/// fails after b.txt.
class PathFixture : public testing::Test {
protected:
    PathFixture();
    ~PathFixture() override;

    // Names are relative to the test's folder.
    static CString Path(const char* name);
    static NodeRef Node(const char* name, PathMode mode = PathMode::Existing, NodeKind kind = NodeKind::Any);

    static std::vector<std::string> List(CYkPathNode& directory, const char* masks = nullptr);
};
