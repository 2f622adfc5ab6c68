/*
 * Joins two ends of a link inside one process and gives the tests short ways to the far end:
 * Remote names something below the served folder, Client sends requests directly, and link cuts or
 * joins the connection.
 */
#pragma once

#include "obj/OpenObject.h"
#include "obj/OperationArray.h"
#include "obj/PanelList.h"
#include "obj/link/LinkErrors.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/LinkLoop.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

/// Dismisses message boxes unseen.
class CQuietApp : public CTestHostApp {
public:
    int DoMessageBox(const char* text, UINT style) override
    {
        messages.push_back({text, style});
        return IDCANCEL;
    }
};

/// The other PC's current directory is "served" in the test's folder.
class LinkFixture : public HostAppTestWith<CQuietApp> {
protected:
    LinkFixture()
    {
        WriteTestFile("served\\a.txt", "alpha");
        WriteTestFile("served\\dir\\b.bin", "beta");
        SetCurrentDirectory(TestPath("served").c_str());
    }

    ~LinkFixture() override
    {
        // The cut comes first so that the serving end gives up what it holds for the connection; a
        // root that is still counted afterwards has been kept by someone else.
        link.Cut();
        EXPECT_EQ(GetObjectManager()->GetRootCount(), 0u) << "a node was not released";
    }

    static NodeRef Remote(const std::string& name, PathMode mode = PathMode::Existing, NodeKind kind = NodeKind::Any)
    {
        return GetObjectManager()->AddNewObject(("Remote:" + TestPath("served\\" + name)).c_str(), mode, kind);
    }

    static CLinkClient& Client() { return *GetObjectManager()->GetRemote(); }

    LinkLoop link;
};
