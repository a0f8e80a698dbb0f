/*
 * Moves blocking libsecret calls off the game thread and brings their answers back to it. Read and
 * Write pass their work to Begin, which starts a thread and appends a Call to a shared list.
 * DeliverFinished takes answered or expired calls from the front of that list and runs their
 * callbacks, while FinishAll waits for each until the list is empty. The list has no lock, so all
 * of these must run on one thread; workers touch only their own copies.
 */
#include "engine/platform/credential_store.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace anvil {
namespace {

using Clock = std::chrono::steady_clock;
using Answer = std::optional<std::string>;

constexpr auto TIME_LIMIT = std::chrono::seconds(5);

// Workers on several threads may get here at once, and the static's initialisation is safe for
// that. The schema is kept for good, since a detached worker may still be using it.
const SecretSchema* Schema() {
    static const SecretSchema* schema =
        secret_schema_new("game.anvilfront.Credential", SECRET_SCHEMA_NONE, "name", SECRET_SCHEMA_ATTRIBUTE_STRING,
                          "profile", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

struct Call {
    std::thread thread;
    std::future<Answer> answer;
    std::shared_ptr<GCancellable> cancellable;
    Clock::time_point deadline;
    CredentialStore::ReadCallback done;

    Call() = default;
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ~Call() {
        // A keyring that waits for its user need not honour the cancellation, so nobody waits for it.
        if (!thread.joinable()) return;
        g_cancellable_cancel(cancellable.get());
        // Destroying a thread that is still joinable would end the process. After Finish has
        // joined, the destructor returns before this.
        thread.detach();
    }

    bool IsAnswered() const { return answer.wait_for(Clock::duration::zero()) == std::future_status::ready; }

    void Finish() {
        // Out of time: the callback gets nothing, and the thread stays joinable for the destructor
        // to cancel and detach.
        if (!IsAnswered()) return done(std::nullopt);
        thread.join();
        // This rethrows whatever the work threw, which DeliverFinished then logs.
        done(answer.get());
    }
};

std::vector<std::unique_ptr<Call>> calls;

/// Runs `work` on a thread of its own, which shares nothing with the game and may outlive the call.
void Begin(std::function<Answer(GCancellable*)> work, CredentialStore::ReadCallback done) {
    auto call = std::make_unique<Call>();
    call->cancellable.reset(g_cancellable_new(), g_object_unref);
    call->deadline = Clock::now() + TIME_LIMIT;
    call->done = std::move(done);

    // The task holds its own reference to the cancellable, so that it stays valid for a worker
    // that outlives its Call.
    std::packaged_task<Answer()> task(
        [work = std::move(work), cancellable = call->cancellable] { return work(cancellable.get()); });
    call->answer = task.get_future();
    call->thread = std::thread(std::move(task));
    calls.push_back(std::move(call));
}

}  // namespace

void CredentialStore::Read(const std::string& name, ReadCallback done) {
    Begin(
        [name, profile = Files::DataFolder()](GCancellable* cancellable) {
            GError* error = nullptr;
            gchar* secret = secret_password_lookup_sync(Schema(), cancellable, &error, "name", name.c_str(), "profile",
                                                        profile.c_str(), nullptr);
            // An error gives nothing, whereas a lookup that succeeds without a match gives an
            // empty string.
            Answer answer = error ? Answer() : Answer(secret ? secret : "");
            secret_password_free(secret);
            g_clear_error(&error);
            return answer;
        },
        std::move(done));
}

void CredentialStore::Write(const std::string& name, const std::string& secret, WriteCallback done) {
    Begin(
        [name, secret, profile = Files::DataFolder()](GCancellable* cancellable) {
            const bool stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Anvil Front account",
                                                           secret.c_str(), cancellable, nullptr, "name", name.c_str(),
                                                           "profile", profile.c_str(), nullptr);
            return stored ? Answer("") : Answer();
        },
        [done = std::move(done)](const Answer& answer) { done(answer.has_value()); });
}

void CredentialStore::DeliverFinished() {
    // Oldest first. A callback may begin another call.
    while (!calls.empty() && (calls.front()->IsAnswered() || Clock::now() >= calls.front()->deadline)) {
        // The call leaves the list before its callback runs, because a callback that begins
        // another call may reallocate the vector.
        const std::unique_ptr<Call> call = std::move(calls.front());
        calls.erase(calls.begin());
        try {
            call->Finish();
        } catch (const std::exception& error) {
            Log::Error("A keyring callback failed: {}", error.what());
        }
    }
}

void CredentialStore::FinishAll() {
    while (!calls.empty()) {
        // This returns on the answer or at the deadline, so the delivery below removes at least
        // the front call and the loop moves on.
        calls.front()->answer.wait_until(calls.front()->deadline);
        DeliverFinished();
    }
}

}  // namespace anvil
