#include "ads/native_api.h"

#include "engine/platform/java_bridge.h"
#include "engine/platform/log.h"

namespace anvil {

std::string NativeApi::getIMEI() {
    try {
        JavaBridge& java = JavaBridge::Current();
        return std::get<std::string>(
            java.CallStatic("com.tovel.zopsdk.common.MobileInfoUtil", "getIMEI", {java.CurrentActivity()}));
    } catch (const std::exception& error) {
        Log::Error("getIMEI error: {}", error.what());
        return {};
    }
}

}  // namespace anvil
