#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/replaceable.h"

namespace anvil {

/// The handle of a Java object; false when there is none.
struct JavaObject {
    int handle = 0;

    explicit operator bool() const { return handle != 0; }
    bool operator==(const JavaObject&) const = default;
};

/// An argument or the result of a Java call; `std::monostate` stands for void and null.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaObject>;

/// A missing class or method, or an exception on the Java side.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Calls into Android. The desktop has no activity and no classes: every call throws JavaError.
class JavaBridge : public Replaceable<JavaBridge> {
public:
    virtual JavaObject CurrentActivity();
    virtual bool HasClass(const std::string& className);
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& arguments);

    /// How Java calls back, from any thread: the message reaches the scene object of that name at
    /// the start of the next frame.
    static void PostMessage(std::string objectName, std::string method, std::string argument = "");
    /// The engine's: sends the posted messages, oldest first.
    static void DeliverMessages();
    /// Drops the messages not yet sent.
    static void ResetStatics();
};

}  // namespace anvil
