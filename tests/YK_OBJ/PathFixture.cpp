/*
 * Gives path tests a fake container with fixed contents, so that they need no real archive. The
 * constructor registers the format with the object manager, which from then on opens paths ending
 * in .box as containers; searches and lookups in them draw on one function that maps a directory
 * to its names. The destructor compares the manager's counts with zero, so a test has to let go of
 * its nodes before it ends.
 */
#include "PathFixture.h"

#include <deque>

namespace {

std::unique_ptr<CUnknownObject> BoxEntry(const CString& name)
{
    const bool isFile = name.EndsWith(".txt");
    return std::make_unique<CUnknownObject>(name, isFile ? obType::ZipFile : obType::ZipDirectory);
}

std::deque<CString> BoxNames(const CString& directory)
{
    if (directory.IsEmpty())
        return {"DIR", "DAMAGED"};
    return {".", "..", "b.txt"};
}

class CBoxSearch : public CSearchHandle {
public:
    explicit CBoxSearch(const CString& directory) : m_names(BoxNames(directory))
    {
        // The names are still handed out, so a caller that stops at the null entry without looking
        // at the error takes this listing for a complete one.
        if (directory == "DAMAGED\\")
            SetError(ERROR_CRC);
    }

    std::unique_ptr<CUnknownObject> FindNextObject() override
    {
        if (m_names.empty())
            return nullptr;
        auto entry = BoxEntry(m_names.front());
        m_names.pop_front();
        return entry;
    }

private:
    std::deque<CString> m_names;
};

class CBox : public CContainerObject {
public:
    using CContainerObject::CContainerObject;

    bool TempClose() override { return true; }
    bool ReOpen() override { return true; }
    bool bIsZip() const override { return true; }

    std::unique_ptr<CSearchHandle> FindFirstObject(const char* directory) override
    {
        return std::make_unique<CBoxSearch>(directory);
    }

    std::unique_ptr<CUnknownObject> FindObject(const char* directory, const char* name) override
    {
        for (const CString& entry : BoxNames(directory)) {
            if (EqualsNoCase(entry, name))
                return BoxEntry(entry);
        }
        return nullptr;
    }

    std::unique_ptr<CUnknownObject> CreateNewObject(const char*, const char* name, bool) override
    {
        return BoxEntry(name);
    }
};

constexpr ContainerFormat kBoxFormat{
    [](const char* path) { return CString(path).EndsWith(".box"); },
    [](const char* path, bool) -> std::unique_ptr<CContainerObject> { return std::make_unique<CBox>(path); }};

} // namespace

PathFixture::PathFixture()
{
    // Each test builds a fixture anew, and without this flag each would add the format again.
    static bool registered = false;
    if (!std::exchange(registered, true))
        GetObjectManager()->AddContainerFormat(kBoxFormat);
}

PathFixture::~PathFixture()
{
    EXPECT_EQ(GetObjectManager()->GetRootCount(), 0u);
    EXPECT_EQ(GetObjectManager()->GetHandleCount(), 0u);
    EXPECT_EQ(GetObjectManager()->GetContainerCount(), 0u);
}

CString PathFixture::Path(const char* name)
{
    return *name ? TestPath(name) : TestFolder();
}

NodeRef PathFixture::Node(const char* name, PathMode mode, NodeKind kind)
{
    return GetObjectManager()->AddNewObject(Path(name), mode, kind);
}

std::vector<std::string> PathFixture::List(CYkPathNode& directory, const char* masks)
{
    COperationArray entries;
    EXPECT_TRUE(directory.GetListForOperation(entries, masks));
    std::vector<std::string> names;
    for (const NodeHold& entry : entries)
        names.push_back(entry->GetName());
    return names;
}
