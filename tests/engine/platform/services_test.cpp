/*
 * Exercises the services between the engine and the system: downloads, opening addresses, the
 * choice of language, messages from Java and the crash report. Downloads run against a local web
 * server and a temporary folder, and their results are awaited by stepping the engine. The other
 * tests replace the device, post from a second thread or let a child process die.
 */
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/telemetry.h"
#include "engine/platform/web_address.h"
#include "engine/platform/web_request.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"
#include "support/engine/web_stand_in.h"

namespace anvil {
namespace {

using namespace std::chrono_literals;

class DownloadThreads : public EngineTest {
protected:
    WebRequest Finished(WebRequest request) {
        EXPECT_TRUE(WaitUntil([&] { return request.IsDone(); }));
        return request;
    }

    // A failure must show in three ways at once: no success, an empty text and a message. The body
    // of an error page is thus not handed on.
    void ExpectFailure(WebRequest started) {
        const WebRequest request = Finished(std::move(started));
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(request.Text(), "");
        EXPECT_NE(request.Error(), "");
    }

    WebStandIn web;
    TemporaryFolder folder;
};

TEST_F(DownloadThreads, DeliversADocumentWhileAnotherHangs) {
    // The given length keeps the zero byte, so a body cut at it would fail the comparison.
    const std::string bytes("a\0b", 3);
    web.Hang("/slow");
    web.Serve("/document", bytes);
    web.Redirect("/moved", web.Base() + "/document");

    // Ten minutes is far longer than the test, so this request cannot end by its own limit.
    const WebRequest slow = WebRequest::Get(web.Base() + "/slow", {.time = 10min});
    EXPECT_EQ(Finished(WebRequest::GetUntrusted(web.Base() + "/moved")).Text(), bytes);
    EXPECT_FALSE(slow.IsDone());

    // Ending the engine must finish the hanging request as failed, and the request object must
    // stay usable afterwards.
    engine.reset();
    EXPECT_TRUE(slow.IsDone() && !slow.Succeeded());
}

TEST_F(DownloadThreads, AFileArrivesWithTheNextFrame) {
    // The percent sign, the blank and the non-ASCII letter all need escaping in an address and
    // must come back unchanged when the file is opened.
    Files::Write(folder / "100% 铁.json", "{}");
    const WebRequest request = WebRequest::Get(FileAddress(folder / "100% 铁.json"));
    // Even a local file is not ready at once, so callers see the same order of events as with the
    // web.
    EXPECT_FALSE(request.IsDone());
    RunFrames();
    EXPECT_EQ(request.Text(), "{}");
}

TEST_F(DownloadThreads, EveryFailureEndsAsAnErrorWithoutABody) {
    const std::string secret = FileAddress(folder / "secret");
    Files::Write(folder / "secret", "0123456789");
    // Opening a pipe that has no writer would normally block its reader, so it has to be refused,
    // not waited for.
    mkfifo((folder / "pipe").c_str(), 0600);
    web.Serve("/broken", "an error page", 500);
    // One byte more than the limit used below; the file of ten bytes is likewise read with a limit
    // of nine.
    web.Serve("/large", std::string(100001, 'x'));
    web.Hang("/slow");
    // A page from the web must not lead to a local file through a redirect, although the same
    // address can be fetched directly with Get.
    web.Redirect("/to-file", secret);
    web.Redirect("/loop", "/loop");

    ExpectFailure(WebRequest::Get(web.Base() + "/broken"));
    ExpectFailure(WebRequest::Get(web.Base() + "/large", {.bytes = 100000}));
    ExpectFailure(WebRequest::Get(web.Base() + "/slow", {.time = 100ms}));
    ExpectFailure(WebRequest::Get(web.Base() + "/to-file"));
    ExpectFailure(WebRequest::Get(web.Base() + "/loop"));
    ExpectFailure(WebRequest::Get("gopher://127.0.0.1/"));
    ExpectFailure(WebRequest::Get(FileAddress(folder.Path())));
    ExpectFailure(WebRequest::Get(FileAddress(folder / "pipe")));
    ExpectFailure(WebRequest::Get(secret, {.bytes = 9}));
    // The untrusted variant refuses a local file even without a redirect.
    ExpectFailure(WebRequest::GetUntrusted(secret));
}

TEST(DeviceTest, OpensOnlyWebAddressesOnADocumentsWord) {
    // Records what gets through OpenUrl instead of starting a browser.
    struct Browser : Device {
        bool OpenTrustedUrl(const std::string& address) override {
            opened.push_back(address);
            return true;
        }
        std::vector<std::string> opened;
    } browser;
    Device::Use(browser);

    for (const char* address :
         {"HTTPS://example.org/a?b", "file:///etc/passwd", "--help", "http:///x", "http://a\nb", ""}) {
        // Only the first address passes: its scheme counts in capitals too. The others have a file
        // scheme, no scheme, no host, a line break or no text.
        Device::Current().OpenUrl(address);
    }
    EXPECT_EQ(browser.opened, std::vector<std::string>{"HTTPS://example.org/a?b"});
}

TEST(DeviceTest, OnlySimplifiedChineseLocalesAreChinese) {
    const struct {
        const char* language;
        const char* country;
        SystemLanguage expected;
    } cases[] = {
        {"zh", "CN", SystemLanguage::Chinese}, {"zh", "SG", SystemLanguage::Chinese},
        {"zh", "", SystemLanguage::Chinese},   {"zh", "TW", SystemLanguage::English},
        {"zh", "HK", SystemLanguage::English}, {"zh", "MO", SystemLanguage::English},
        {"en", "US", SystemLanguage::English}, {"ja", "", SystemLanguage::English},
    };
    // Chinese needs the language zh with the country CN, SG or none.
    for (const auto& [language, country, expected] : cases) {
        EXPECT_EQ(LanguageOfLocale(language, country), expected) << language << "_" << country;
    }
}

using JavaBridgeThreads = EngineTest;

TEST_F(JavaBridgeThreads, AMessageFromAnotherThreadArrivesWithTheNextFrame) {
    struct Receiver : Component {
        bool OnMessage(std::string_view name, const std::string& argument) override {
            heard = std::string(name) + argument;
            return true;
        }
        std::string heard;
    };
    const auto& receiver = SceneObject::Create("Adapter").Add<Receiver>();

    // Joining first proves that the message is already posted when the next line finds nothing
    // heard: delivery waits for the frame, not for the thread.
    std::thread([] { JavaBridge::PostMessage("Adapter", "OnADClose", "!"); }).join();
    EXPECT_EQ(receiver.heard, "");
    RunFrames();
    EXPECT_EQ(receiver.heard, "OnADClose!");
}

TEST(CrashReporterTest, WritesABacktraceAndLetsTheProcessDie) {
    // The statement runs in a child process, so neither the handler nor the abort touches this
    // one. The child must still die of SIGABRT, which shows that the handler does not swallow the
    // signal.
    EXPECT_EXIT((CrashReporter::Current().EnableExceptionHandler(), std::abort()), testing::KilledBySignal(SIGABRT),
                "Backtrace:\n.*engine_tests");
}

}  // namespace
}  // namespace anvil
