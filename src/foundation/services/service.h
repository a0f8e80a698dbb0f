#pragma once

#include <atomic>
#include <string>

namespace anvil::Tessary::Framework {

/// The base of the framework's objects, numbered from 1 as they are made.
class C0 {
public:
    virtual ~C0() = default;
    virtual void Dispose() {}

    const int runtimeId = ++incrementId;
    /// The next one made is number 1 again.
    static void ResetStatics() { incrementId = 0; }

private:
    static inline std::atomic<int> incrementId = 0;
};

/// The base of objects that count their users.
template <class T>
class CRef {
public:
    int RefCount() const { return refCount; }

private:
    int refCount = 0;
};

class IServiceRunner {
public:
    virtual ~IServiceRunner() = default;
    /// The service can be used from now on.
    virtual void Ready() = 0;
};

/// Something that the `ServiceCenter` starts, pulses every frame once it is ready, and terminates. Game thread only.
class IService {
public:
    virtual ~IService() = default;

    virtual std::string Id() const = 0;
    virtual void Run(IServiceRunner& runner) = 0;
    virtual void Pulse(float delta) = 0;
    virtual void Terminate() = 0;
};

/// A service that shows itself on the debug panel.
class IServiceGraph {
public:
    virtual ~IServiceGraph() = default;

    virtual float Width() = 0;
    virtual float Height() = 0;
    /// From the graph's own top left corner.
    virtual void Draw() = 0;
};

}  // namespace anvil::Tessary::Framework
