#pragma once

#include <memory>
#include <string>

namespace anvil {

/// A web server on a loopback port, for as long as it lives. A path that is not served answers 404.
///
///     WebStandIn web;
///     web.Serve("/kv/notify_3.json", R"({"notice": "..."})");
///     OperatorSettings::Current().webBase = web.Base();
class WebStandIn {
public:
    WebStandIn();
    ~WebStandIn();

    /// "http://127.0.0.1:<port>".
    std::string Base() const;

    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string address);
    /// Accepts requests for the path and never answers them.
    void Hang(const std::string& path);

    /// How often the path has been asked for.
    int Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace anvil
