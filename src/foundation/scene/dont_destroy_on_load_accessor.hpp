// The way to the objects that are kept across scene loads: being a singleton, it is one of them.
#pragma once

#include "foundation/scene/singleton.hpp"

namespace Quor
{

class DontDestroyOnLoadAccessor : public Singleton<DontDestroyOnLoadAccessor>
{
public:
    std::vector<Ref<SceneObject>> GetAllRootsOfDontDestroyOnLoad() const { return GetObject().GetScene().Roots(); }
};

} // namespace Quor
