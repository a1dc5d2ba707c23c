// On a component's member whose class implements an updatable interface: an UpdateRunner calls it.
#pragma once

namespace Quor
{

struct UpdatableAttribute
{
};

} // namespace Quor
