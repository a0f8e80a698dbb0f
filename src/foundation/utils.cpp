/*
 * Helpers for time, numeric addresses, making objects by class name and logging the call stack.
 * Time stamps count from the Unix epoch. Server time is the device's clock less one stored offset,
 * so it shifts with any change to that clock until SetCurrentServerTime is called again.
 */
#include "foundation/utils.h"

#include <arpa/inet.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "engine/platform/log.h"

namespace anvil {
namespace {

template <class Duration>
auto Elapsed(Utils::DateTime from, Utils::DateTime to = std::chrono::system_clock::now()) {
    return std::chrono::duration_cast<Duration>(to - from).count();
}

}  // namespace

std::int64_t Utils::GetTimestampMiliseconds() {
    return Elapsed<std::chrono::milliseconds>(start_timestamp);
}

double Utils::GetTimestampMilisecondsD() {
    // A floating-point duration, so this one keeps the fraction of a millisecond.
    return Elapsed<std::chrono::duration<double, std::milli>>(start_timestamp);
}

std::int64_t Utils::GetTimestampSeconds() {
    return Elapsed<std::chrono::seconds>(start_timestamp);
}

std::int64_t Utils::GetLocalLeftTimeSeconds(DateTime when) {
    // The elapsed time to a future moment is negative, hence the sign. The cast cuts toward zero:
    // 2.5 seconds ahead gives 2.
    return -Elapsed<std::chrono::seconds>(when);
}

void Utils::SetCurrentServerTime(std::int32_t time) {
    ServerTime = time;
    // If the device reads 1000 when the server says 990, the offset is 10, and a device time of
    // 1005 later gives 995.
    ServerTimeDelta = static_cast<std::int32_t>(GetTimestampSeconds() - time);
}

std::int32_t Utils::GetServerTimestampSeconds() {
    return static_cast<std::int32_t>(GetTimestampSeconds() - ServerTimeDelta);
}

std::tm Utils::GetServerTimeLocalDateTime() {
    const std::time_t seconds = GetTimestampSeconds() - ServerTimeDelta;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

bool Utils::IPV4ToIPV6(const std::string& ip, IpAddress& ipAddress, AddressFamily& af) {
    const bool isV6 = ip.find(':') != ip.npos;
    IpAddress parsed(isV6 ? sizeof(in6_addr) : sizeof(in_addr));
    if (inet_pton(isV6 ? AF_INET6 : AF_INET, ip.c_str(), parsed.data()) != 1)
        throw std::invalid_argument(Format("\"{}\" is not a numeric address", ip));
    // Both outputs are written only after the parse succeeds, so a throw leaves the caller's
    // values as they were.
    ipAddress = std::move(parsed);
    af = isV6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
    return false;
}

std::any Utils::Create(const std::string& _class_name) {
    if (const auto found = classes.find(_class_name); found != classes.end()) return found->second();
    Log::Error("UnKnown type:{}", _class_name);
    return {};
}

void Utils::LogDownTest() {
    if (!Engine::IsDevelopmentBuild()) return;
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    // The names come as a single malloc block, so freeing the array frees the strings too. It is
    // null when memory runs out, which the loop below checks.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string line = "DownTest ";
    for (int i = 0; names && i < count; ++i) line.append(names[i]).append(" ");
    Log::Info(line);
}

}  // namespace anvil
