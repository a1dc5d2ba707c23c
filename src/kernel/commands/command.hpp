// A named operation that tools can run from outside the game. Every registered subclass is a command under the id of
// its IdAttribute.
#pragma once

#include "engine/types/value.hpp"
#include "kernel/components/core_base_instantiable.hpp"

#include <atomic>
#include <optional>

namespace Quor
{

using CommandParameters = std::vector<Value>;

class ICommand : public CoreBaseInstantiable
{
public:
    /// The registry keeps a pool of objects for a transient command, and a single one for any other.
    bool IsTransient = true;
    bool RequiresMainThread = false;
    std::optional<std::string> Description;
    std::optional<std::string> Category;

    /// Its first parameter names the object that it acts on.
    bool IsClass = false;

    /// Execute gives an IPromise<Value>, whose value is the real result.
    bool ReturnsPromisedObject = false;

    ~ICommand() override = 0;

    /// Runs on the caller's thread unless it requires the main one, and must then keep away from the scene.
    virtual Value Execute(const CommandParameters& parameters);

    /// True while a call runs, and from then on for as long as it is retained. Its pool passes over it meanwhile.
    bool IsAlive() const { return isAlive; }
    bool IsRetained() const { return isRetained; }
    void Retain() { isRetained = true; }
    void Release();

    static void Describe(Type<ICommand>& type);

private:
    friend class CommandTable;

    std::atomic<bool> isAlive = false;
    std::atomic<bool> isRetained = false;
};

} // namespace Quor
