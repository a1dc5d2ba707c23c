/*
 * Creates an object of a class known at run time and, if it is a CoreBase, completes its
 * construction before handing it out.
 */
#include "kernel/components/make.hpp"

#include "kernel/components/core_base.hpp"

namespace Quor
{

SharedInstance Make(const TypeInfo& type, std::span<const Value> arguments)
{
    SharedInstance made = arguments.empty() ? type.Create() : type.Create(arguments);
    if (auto* service = made.Get().As<CoreBase>())
        service->CompleteConstruction();
    return made;
}

} // namespace Quor
