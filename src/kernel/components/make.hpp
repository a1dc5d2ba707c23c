// Makes a shared object. A service derived from CoreBase is also injected and set up before it is returned.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class CoreBase;

template <class T, class... Arguments>
std::shared_ptr<T> Make(Arguments&&... arguments)
{
    // The injector knows an object's real class only once that class's table exists.
    TypeOf<T>();
    auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_base_of_v<CoreBase, T>)
        made->CompleteConstruction();
    return made;
}

/// For a class known only at run time. The arguments go to a constructor that its table declares.
SharedInstance Make(const TypeInfo& type, std::span<const Value> arguments = {});

} // namespace Quor
