/*
 * Stands in for Java where there is none: it has no activity or classes, and static calls throw.
 * Messages still work: PostMessage queues them from any thread under a mutex, and DeliverMessages
 * hands them to the scene objects.
 */
#include "engine/platform/java_bridge.h"

#include <mutex>
#include <utility>

#include "engine/scene/scenes.h"

namespace anvil {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

std::mutex postedMutex;
std::vector<Message> posted;

}  // namespace

JavaObject JavaBridge::CurrentActivity() {
    return {};
}

bool JavaBridge::HasClass(const std::string& /*className*/) {
    return false;
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& /*method*/,
                                 const std::vector<JavaValue>& /*arguments*/) {
    throw JavaError("no Java class " + className + " on this platform");
}

void JavaBridge::PostMessage(std::string objectName, std::string method, std::string argument) {
    const std::lock_guard lock(postedMutex);
    posted.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaBridge::ResetStatics() {
    const std::lock_guard lock(postedMutex);
    posted.clear();
}

void JavaBridge::DeliverMessages() {
    std::vector<Message> due;
    {
        const std::lock_guard lock(postedMutex);
        // The queue is emptied under the lock but sent without it, so a receiver may post again
        // without a deadlock. Its message then waits for the next delivery.
        due.swap(posted);
    }
    for (const Message& message : due) Scenes::SendMessage(message.objectName, message.method, message.argument);
}

}  // namespace anvil
