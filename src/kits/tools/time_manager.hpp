// Stops game time for as long as anyone wants it stopped, and never leaves it stopped for the next scene.
#pragma once

#include "kits/tools/singleton.hpp"

namespace Kits
{

class TimeManager : public Component, public Singleton<TimeManager>
{
public:
    /// The scene's own, or a new one when it has none.
    static TimeManager& Of(World& world);

    /// Time runs again when every holder has released it, or been destroyed.
    void Freeze(const Object& holder);
    void Release(const Object& holder);

    /// Sets the time scale to 1, whoever holds it.
    void Unfreeze();

    bool IsFrozen() const { return !holders.empty(); }

    void OnTick() override;
    void OnTeardown() override;

private:
    void DropHolders(const Object* released);

    std::vector<Ref<const Object>> holders;
    float scaleBeforeFreeze = 1;
};

} // namespace Kits
