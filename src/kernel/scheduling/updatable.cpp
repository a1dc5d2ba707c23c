/*
 * Repeats the C++ inheritance of these interfaces in their type tables: IUpdatable names all three
 * plain kinds, and each dynamic interface names the one plain kind it extends.
 */
#include "kernel/scheduling/updatable.hpp"

#include "engine/types/type.hpp"

namespace Quor
{

void IUpdatable::Describe(Type<IUpdatable>& type)
{
    type.Implements<IFrameUpdatable>().Implements<IFixedUpdatable>().Implements<ILateUpdatable>();
}

void IDynamicFrameUpdatable::Describe(Type<IDynamicFrameUpdatable>& type)
{
    type.Implements<IFrameUpdatable>();
}

void IDynamicFixedUpdatable::Describe(Type<IDynamicFixedUpdatable>& type)
{
    type.Implements<IFixedUpdatable>();
}

void IDynamicLateUpdatable::Describe(Type<IDynamicLateUpdatable>& type)
{
    type.Implements<ILateUpdatable>();
}

} // namespace Quor
