// A second base for a component of which a scene has one, so that others can reach it without being given it.
#pragma once

#include "engine/scene/world.hpp"
#include "kits/kits.hpp"

namespace Kits
{

template <class T>
class Singleton
{
public:
    /// The first in the scenes, active or not; empty when there is none.
    static Ref<T> Instance(World& world)
    {
        Ref<T>& found = world.Get<Memo>().Found;
        if (!found)
            found = world.Scenes().FindComponent<T>(Include::Inactive);
        return found;
    }

private:
    struct Memo
    {
        Ref<T> Found;
    };
};

} // namespace Kits
