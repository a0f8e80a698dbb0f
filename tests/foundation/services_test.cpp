/*
 * Checks the life of services inside a ServiceCenter: installing, getting ready, being pulsed and
 * shutting down, along with their loggers, chained tasks and byte storage. Installers are added to
 * the same host object as the center, and frames must run before their services can be looked up.
 * Destroying the host shuts the services down, so what shutdown leaves behind, such as the history
 * or a log file, is checked after that.
 */
#include <cstring>

#include "engine/core.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "foundation/services/graph_style.h"
#include "foundation/storage/byte_storage.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace anvil::Tessary {
namespace {

using namespace Framework;
using namespace Service::ByteStorage;

std::string history;

// Writes each call it gets to the shared history. It reports itself ready only if told to, which
// lets a test compare a ready service with one that stays unready.
struct Tracer : IService {
    Tracer(std::string id, bool getsReady) : id(std::move(id)), getsReady(getsReady) {}
    std::string Id() const override { return id; }
    void Run(IServiceRunner& runner) override {
        history += " run " + id;
        if (getsReady) runner.Ready();
    }
    void Pulse(float) override { history += " pulse " + id; }
    void Terminate() override { history += " end " + id; }

    std::string id;
    bool getsReady;
};

struct TracerInstaller : ServiceInstaller<> {
    TracerInstaller(std::string id, bool getsReady) : service(std::make_shared<Tracer>(std::move(id), getsReady)) {}
    void _Install(ServiceCenter& center) override {
        center._AddRunner(std::make_shared<ServiceRunner<>>(center, service));
    }

    std::shared_ptr<Tracer> service;
};

class ServiceTest : public EngineTest {
protected:
    // The host must be declared before the center, since members are initialised in that order and
    // the center is added to the host.
    SceneObject& host = SceneObject::Create("Services");
    ServiceCenter& center = host.Add<ServiceCenter>();
};

TEST_F(ServiceTest, ServicesInstallBackwardsAndArePulsedOnlyWhenReady) {
    host.Add<TracerInstaller>("a", false);
    host.Add<TracerInstaller>("b", false);
    // Installing starts from the installer added last, so this ready "a" takes the id, and the
    // unready "a" added first is not run.
    host.Add<TracerInstaller>("a", true);
    host.Add<ServiceInstaller<int>>();
    SceneObject::Create("Duplicate").Add<ServiceCenter>();
    ExpectError("Duplicated ServiceCenter component！");
    RunFrames(3);
    EXPECT_NE(ServiceCenter::GetService("a"), nullptr);
    EXPECT_EQ(ServiceCenter::GetService("b"), nullptr);
    EXPECT_EQ(host.Get<ServiceInstaller<>>(), nullptr);

    center._GetRunnerByIndex(0)->OnShutdown = [](IService& other) { history += " lost " + other.Id(); };
    DestroyNow(&host);
    // Only a is pulsed, because b does not call Ready. Shutdown runs in reverse: a's hook hears
    // that b is going, then b ends, then a.
    EXPECT_EQ(history, " run a run b pulse a lost b end b end a");
    EXPECT_THROW(ServiceCenter::Center(), std::logic_error);
}

TEST_F(ServiceTest, AServicesOneLoggerAppendsItsLinesToAFileAtShutdown) {
    const TemporaryFolder data;
    Files::SetDataFolder(data.Path());
    center.LogType = LogType::FILE;
    host.Add<ByteStorageInstaller>();
    RunFrames(2);
    EXPECT_THROW(Logger<IByteStorage>(center.LogType, center.LogLevel, true), std::logic_error);
    // The lines are put straight into the logger's buffer. Destroying the host writes them out, so
    // the file is read only afterwards.
    Logger<IByteStorage>::instance->fileMessages = {"one", "two"};
    DestroyNow(&host);

    EXPECT_EQ(Files::Read(data / "files/Tessary.Service.ByteStorage.log"), std::string(64, '=') + "\none\ntwo\n");
}

using ServiceThreads = ServiceTest;

TEST_F(ServiceThreads, AChainPassesResultsOnAndEndsAtItsLastHandler) {
    // Finishes on its fifth poll and leaves the id of the polling thread as its result.
    struct Count : AsyncTask {
        bool IsDone() override {
            Result = std::this_thread::get_id();
            return ++steps == 5;
        }
        int steps = 0;
    };
    center.UseMultithreading = true;
    int answer = 0;
    const auto first = std::make_shared<AsyncTask>();
    const auto last =
        first
            ->Then([](AsyncTask&) {
                // The variable has the base pointer type because std::any remembers the exact type
                // it was given; a shared_ptr to Count would not match a cast to
                // AsyncTask::Pointer.
                const AsyncTask::Pointer count = std::make_shared<Count>();
                count->canRunOnThread = true;
                return std::any(count);
            })
            ->Then([](AsyncTask& count) {
                // Gives 42 only if Count was polled on another thread than the one running this
                // handler.
                return std::any(std::any_cast<std::thread::id>(count.Result) != std::this_thread::get_id() ? 42 : -1);
            });
    last->handler = [&](AsyncTask& task) { return std::any(answer += std::any_cast<int>(task.Result)); };
    last->Start(center);
    // A second Start must not run the chain again. The last handler adds to the answer, so a
    // second run would make it 84, and the ten extra frames below give it time to show.
    last->Start(center);
    EXPECT_TRUE(WaitUntil([&] { return answer != 0; }));
    RunFrames(10);
    EXPECT_EQ(answer, 42);
}

/// Stands in for a Protocol Buffers record.
struct Word {
    std::string text;

    std::size_t ByteSizeLong() const { return text.size(); }
    bool SerializeToArray(void* to, int size) const { return std::memcpy(to, text.data(), size) != nullptr; }
    bool ParseFromArray(const void* from, int size) {
        return !text.assign(static_cast<const char*>(from), size).empty();
    }
};

TEST_F(ServiceTest, TheByteStorageSplitsSubmittedSlicesAndDrawsItsMap) {
    host.Add<ByteStorageInstaller>();
    center.ShowGraph = true;
    center.graphIndex = 0;
    RunFrames(2);
    EXPECT_EQ(Logger<IByteStorage>::instance->name, "Tessary.Service.ByteStorage");
    ByteBlock& block = *ServiceCenter::GetService<ByteStorage>()->blocks.at(0);
    EXPECT_EQ(block.graphTexture->Pixels().At(63, 31), Pixel::From(GraphStyle::GreenColor));

    ByteArray& slice = *block.header;
    const Word word{std::string(40, 'w')};
    ByteConverter::ProtoBufToByteArray(word, slice, 1000);
    // The 40 bytes take a slice of 64, and the rest of the block becomes the next slice: 65536 -
    // 64 = 65472.
    EXPECT_EQ(slice.total, 64);
    EXPECT_EQ(slice.next->offset, 64);
    EXPECT_EQ(slice.next->total, 65472);
    EXPECT_THROW(ByteConverter::ProtoBufToByteArray(Word{std::string(65, 'x')}, slice, 1000), std::out_of_range);
    // Reads slice.size bytes and not the total of 64, or the padding would end up in the text. The
    // failed write of 65 bytes has left the 40 letters in place.
    EXPECT_EQ(ByteConverter::ByteArrayToProtoBuf<Word>(slice, 0, slice.size).text, word.text);
}

}  // namespace
}  // namespace anvil::Tessary
