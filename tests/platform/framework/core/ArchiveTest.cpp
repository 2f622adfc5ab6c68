/*
 * Checks the archive's byte format in both directions, and that damaged input is refused with the
 * right cause. Store and Load turn a tree of Node objects into bytes and back, and LoadFailure
 * reports why a load was refused. Classes and objects share one run of numbers, counted as they
 * first appear, and later tags refer back to them.
 */
#include "framework/Archive.h"
#include "framework/File.h"
#include "support/Files.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using Cause = CArchiveException::Cause;

struct Node : CObject {
    void Serialize(CArchive& archive) override
    {
        // Both branches keep the same order, name and then children, because the bytes carry no
        // field names.
        if (archive.IsStoring()) {
            archive << name;
            archive.WriteObjects(children);
        } else {
            archive >> name;
            children = archive.ReadObjects<Node>();
        }
    }

    // Returns the child, so that calls chain downwards. The reference stays valid while more
    // children are added, as each is held by a pointer.
    template <class T = Node>
    Node& Add(const CString& childName)
    {
        children.push_back(std::make_unique<T>());
        children.back()->name = childName;
        return *children.back();
    }

    CString name;
    std::vector<std::unique_ptr<Node>> children;
};

struct Leaf : Node {};
// Has no CSerialClass, so it is stored as Leaf, its nearest registered base; "z" in kTree shows
// this.
struct UnknownLeaf : Leaf {};
struct Stranger : CObject {};

const CSerialClass kLeafClass(RUNTIME_CLASS(Leaf), "Leaf", 2);
const CSerialClass kNodeClass(RUNTIME_CLASS(Node), "Node", 0);
const CSerialClass kStrangerClass(RUNTIME_CLASS(Stranger), "Stranger", 0);

// 0xFFFF announces a new class, followed by schema 0, the length 4 and the name.
const std::string kNewNode = "\xFF\xFF\0\0\4\0Node"s;
// Node is number 1, its three objects are 2 to 4, and so Leaf is 5.
const std::string kTree =
    kNewNode + "\2C:\2\0"s + "\1\x80\1x\1\0"s + "\1\x80\1y\1\0"s + "\xFF\xFF\2\0\4\0Leaf\0\0\0"s + "\5\x80\1z\0\0"s;

std::string Store(Node& root)
{
    Bytes bytes;
    CArchive::StoringTo(bytes).WriteObject(&root);
    return std::string(AsText(bytes));
}

std::unique_ptr<Node> Load(std::string_view bytes)
{
    return CArchive::LoadingFrom(AsBytes(bytes)).ReadObject<Node>();
}

std::optional<Cause> LoadFailure(std::string_view bytes)
{
    try {
        Load(bytes);
        return std::nullopt;
    } catch (const CArchiveException& failure) {
        EXPECT_STRNE(failure.what(), "");
        return failure.GetCause();
    }
}

TEST(Archive, StoresAndLoadsKnownBytes)
{
    Node root;
    root.name = "C:";
    root.Add("x").Add("y").Add<Leaf>("");
    root.Add<UnknownLeaf>("z");
    EXPECT_EQ(Store(root), kTree);
    EXPECT_EQ(Store(*Load(kTree)), kTree);
}

TEST(Archive, WidensTheLengthOfAText)
{
    // 254 fits in one byte. 0xFF there says that a 16-bit length follows, so 255 needs the longer
    // form already, and likewise 0xFFFF moves on to 32 bits.
    const std::pair<int, std::string> cases[] = {
        {254, "\xFE"}, {255, "\xFF\xFF\0"s}, {0xFFFF, "\xFF\xFF\xFF\xFF\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        Node node;
        node.name = CString('n', length);
        const std::string bytes = Store(node);
        EXPECT_TRUE(bytes == kNewNode + prefix + node.name.Str() + "\0\0"s) << length;
        EXPECT_EQ(Load(bytes)->name.GetLength(), length);
    }
}

TEST(Archive, WidensCountsAndTagsOfALargeTreeInAFile)
{
    Node root;
    while (root.children.size() < 70'000)
        root.Add("");
    root.Add<Leaf>("");
    root.Add<Leaf>("");
    const std::string expected = Store(root);
    // 70,002 children are 0x11172, written as 32 bits after the mark 0xFFFF.
    EXPECT_TRUE(expected.starts_with(kNewNode + "\0\xFF\xFF\x72\x11\1\0"s));
    // Leaf has number 70,003 or 0x11173: Node is 1, the root 2, and the plain children end at
    // 70,002. After the mark 0x7FFF the tag takes 32 bits, with the top bit set for a class.
    EXPECT_TRUE(expected.ends_with("\xFF\x7F\x73\x11\1\x80\0\0\0"s));

    CFile file(TestPath("tree"), CFile::Mode::Create);
    CArchive storing(file, CArchive::Mode::Store);
    storing.WriteObject(&root);
    storing.GetFile()->Write(AsBytes("tail"));

    file.Seek(0);
    CArchive loading(file, CArchive::Mode::Load);
    EXPECT_TRUE(Store(*loading.ReadObject<Node>()) == expected);
    EXPECT_EQ(AsText(loading.GetFile()->ReadToEnd()), "tail");
}

TEST(Archive, RefusesDamagedInput)
{
    std::string deep = kNewNode;
    // Adds an empty name, a count of one and the tag of Node. The reader has to stop with TooDeep
    // before the data runs out.
    for (int level = 0; level < 100'000; ++level)
        deep += "\0\1\0\1\x80"s;

    const std::tuple<const char*, std::string, Cause> cases[] = {
        {"unknown class", "\xFF\xFF\0\0\4\0Nope"s, Cause::BadClass},
        {"class of another kind", "\xFF\xFF\0\0\x08\0Stranger"s, Cause::BadClass},
        {"other schema", "\xFF\xFF\1\0\4\0Node\0\0\0"s, Cause::BadSchema},
        {"class never introduced", "\1\x80\0\0\0"s, Cause::BadIndex},
        {"node that is its own child", kNewNode + "\0\1\0\2\0"s, Cause::BadIndex},
        {"object taken for a class", kNewNode + "\0\1\0\2\x80\0\0\0"s, Cause::BadIndex},
        {"class taken for an object", kNewNode + "\0\1\0\1\0\0\0\0"s, Cause::BadIndex},
        {"null child", kNewNode + "\0\1\0\0\0"s, Cause::BadValue},
        {"huge count", kNewNode + "\0\xFF\xFF\xFF\xFF\xFF\xFF\1\x80"s, Cause::EndOfFile},
        {"huge text", kNewNode + "\xFF\xFF\xFF\xF0\xFF\xFF\xFFxy"s, Cause::EndOfFile},
        {"deep nesting", deep, Cause::TooDeep},
    };
    for (const auto& [name, bytes, cause] : cases)
        EXPECT_EQ(LoadFailure(bytes), cause) << name;
    // Every shorter piece of the tree, from the empty one on, must fail with EndOfFile.
    for (std::size_t length = 0; length < kTree.size(); ++length)
        EXPECT_EQ(LoadFailure(kTree.substr(0, length)), Cause::EndOfFile) << length;
}

} // namespace
