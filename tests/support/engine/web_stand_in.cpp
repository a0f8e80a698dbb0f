/*
 * Serves canned answers over HTTP from a thread of its own. The test fills a table from path to
 * answer, and the handler looks each request up there and counts it; one mutex guards both maps,
 * as the test and the server's threads use them at once. The destructor first releases the
 * requests that hang, then stops the server and joins its thread.
 */
#include "support/engine/web_stand_in.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "support/engine/fresh_process.h"

namespace anvil {

struct WebStandIn::State {
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
        bool hangs = false;
    };

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        // A path without an entry gets a default one here, which is where the 404 comes from. The
        // copy stays valid if the test changes the table while this request hangs.
        const Answer answer = answers[request.path];
        // Waiting lets go of the mutex, so other requests and the test's calls carry on. Only the
        // destructor ends the wait.
        if (answer.hangs) stopped.wait(lock, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        // Comes after the status is set, because it replaces it: a redirect's entry still holds
        // the default 404, and the response goes out as 302.
        if (!answer.location.empty()) response.set_redirect(answer.location);
    }

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

WebStandIn::WebStandIn() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const auto& request, auto& response) { state->Handle(request, response); });
    // An idle connection would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    // Binds before the thread starts, so the port is known to `Base()` and a failure is thrown in
    // the constructor.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no loopback port for the web server");
    ExpectThreadsLabel();
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server that has not started yet does nothing.
    while (!state->server.is_running()) std::this_thread::yield();
}

WebStandIn::~WebStandIn() {
    {
        // Set under the mutex, so that a handler cannot check `stopping`, miss the notification
        // and then sleep for good, which would keep the server from ending.
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->stopped.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string WebStandIn::Base() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void WebStandIn::Serve(const std::string& path, std::string body, int status) {
    state->Set(path, {.status = status, .body = std::move(body)});
}

void WebStandIn::Redirect(const std::string& path, std::string address) {
    state->Set(path, {.location = std::move(address)});
}

void WebStandIn::Hang(const std::string& path) {
    state->Set(path, {.hangs = true});
}

int WebStandIn::Requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    // Gives 0 for a path that was never asked for.
    return state->requests[path];
}

}  // namespace anvil
