#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/storage/byte_converter.h"

namespace anvil {

enum class AddressFamily { IPv4, IPv6 };

/// 4 or 16 bytes, in network order.
using IpAddress = std::vector<std::uint8_t>;

/// Time stamps from the device's clock, and that clock's offset from the gateway's. Fractions are cut off.
/// The time stamps are safe on any thread; the rest is for the game thread.
class Utils {
public:
    using DateTime = std::chrono::system_clock::time_point;

    /// The last server time received, in Unix seconds, and how far the device's clock was ahead of it.
    static inline std::int32_t ServerTime = 0;
    static inline std::int32_t ServerTimeDelta = 0;
    static constexpr DateTime start_timestamp{};
    /// No server time received yet.
    static void ResetStatics() { ServerTime = ServerTimeDelta = 0; }

    static std::int64_t GetTimestampMiliseconds();
    static double GetTimestampMilisecondsD();
    static std::int64_t GetTimestampSeconds();
    static std::int32_t GetTimestampSecondsInt() { return static_cast<std::int32_t>(GetTimestampSeconds()); }
    /// Negative once `when` has passed.
    static std::int64_t GetLocalLeftTimeSeconds(DateTime when);

    static void SetCurrentServerTime(std::int32_t time);
    static std::int32_t GetServerTimestampSeconds();
    /// True only within the device second in which the server time was set.
    static bool IsServerTimeValid() { return GetServerTimestampSeconds() == ServerTime; }

    /// The server's clock in the device's time zone.
    static std::tm GetServerTimeLocalDateTime();
    static int GetServerTimeLocalYear() { return GetServerTimeLocalDateTime().tm_year + 1900; }
    static int GetServerTimeLocalMonth() { return GetServerTimeLocalDateTime().tm_mon + 1; }
    static int GetServerTimeLocalDay() { return GetServerTimeLocalDateTime().tm_mday; }
    static int GetServerTimeLocalDayOfYear() { return GetServerTimeLocalDateTime().tm_yday + 1; }
    /// 0 is Sunday.
    static int GetServerTimeLocalDayOfWeek() { return GetServerTimeLocalDateTime().tm_wday; }
    static int GetServerTimeLocalHour() { return GetServerTimeLocalDateTime().tm_hour; }
    static int GetServerTimeLocalSecond() { return GetServerTimeLocalDateTime().tm_sec; }

    /// Parses a numeric address, and throws for any other text. It answers whether it converted the address to IPv6,
    /// which it never has to.
    static bool IPV4ToIPV6(const std::string& ip, IpAddress& ipAddress, AddressFamily& af);

    /// Makes a class known to `Create`.
    template <class T>
    static void RegisterClass(std::string name) {
        classes[std::move(name)] = [] { return std::any(T()); };
    }
    /// A new object of the registered class; an unknown name is logged and gives none.
    static std::any Create(const std::string& _class_name);

    template <class Record>
    static std::vector<std::uint8_t> ConvertToBytes(const Record& record) {
        return Tessary::Service::ByteStorage::ByteConverter::ProtoBufToBytes(record);
    }
    template <class Record>
    static Record ConvertToRpc(std::span<const std::uint8_t> bytes) {
        return Tessary::Service::ByteStorage::ByteConverter::BytesToProtoBuf<Record>(bytes, 0,
                                                                                     static_cast<int>(bytes.size()));
    }

    /// In a development build, logs the call stack on one line.
    static void LogDownTest();

private:
    static inline std::map<std::string, std::function<std::any()>> classes;
};

}  // namespace anvil
