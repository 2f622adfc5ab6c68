#include "Bench.h"

#include "obj/Link.h"
#include "obj/ObjectManager.h"
#include "obj/OpenObject.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/LinkedProgram.h"

namespace {

constexpr size_t kFileSize = 1024 * 1024;
constexpr size_t kChunkSize = 32'767;

void WriteToOtherPc(const char* name, const std::string& data)
{
    const NodeRef directory = GetObjectManager()->GetRemoteNode();
    const NodeRef file = directory ? directory->NewChildObject(name, true) : NodeRef();
    ASSERT_TRUE(file);
    COpenObject output(*file->Object(), OpenMode::Create);
    for (size_t done = 0; done < data.size(); done += kChunkSize)
        ASSERT_TRUE(output.Write(data.data() + done, std::min(kChunkSize, data.size() - done)));
    // The other PC keeps a file only once it has its time, as a copy sets it when all of it is there.
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    EXPECT_TRUE(output.SetModifiedTime(now) && output.Close());
}

} // namespace

// Both directions count, with acknowledgements and keep-alives.
BENCH_ROW(HostAppTest, "link-overhead", 1.1)
{
    const Cable cable;
    const LinkedProgram otherPc(Cable::kFarPort);
    UseLinkPort(Cable::kNearPort);
    EXPECT_SOON(GetTheLink()->CheckLink(nullptr, 0));

    const std::string data = RandomBytes(kFileSize);
    const size_t before = cable.CountBytes();
    WriteToOtherPc("copy.bin", data);
    const size_t after = cable.CountBytes();
    GetTheLink()->CloseLink();
    EXPECT_TRUE(ReadTestFile("copy.bin") == data);
    return static_cast<double>(after - before) / kFileSize;
}

// A line that damages one byte in 5,000 against the same line when it is clean, in time for the same copy.
BENCH_ROW(HostAppTest, "link-noise", 2)
{
    constexpr size_t kNoisyFileSize = 256 * 1024;
    constexpr unsigned kDamagedOneIn = 5'000;
    Cable cable(Cable::Line::Noisy, 0);
    const LinkedProgram otherPc(Cable::kFarPort);
    UseLinkPort(Cable::kNearPort);
    EXPECT_SOON(GetTheLink()->CheckLink(nullptr, 0));

    const std::string data = RandomBytes(kNoisyFileSize);
    const auto copy = [&](unsigned damagedOneIn) {
        cable.SetDamage(damagedOneIn);
        WriteToOtherPc("copy.bin", data);
    };
    const double ratio = MedianRatio({.ours = [&] { copy(kDamagedOneIn); },
                                      .baseline = [&] { copy(0); },
                                      .reset = [] { DeleteFileA("copy.bin"); },
                                      .rounds = 3});
    GetTheLink()->CloseLink();
    EXPECT_TRUE(ReadTestFile("copy.bin") == data);
    return ratio;
}
