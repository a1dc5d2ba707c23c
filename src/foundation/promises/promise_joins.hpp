// Turns several promises into one, whatever their type and whichever threads settle them. Promise's static members
// are the typed face of this, and say what each join does.
#pragma once

#include "foundation/promises/promise_core.hpp"

namespace Quor::PromiseJoins
{

using Inputs = std::vector<PromiseCore::Pointer>;
using Values = std::vector<std::shared_ptr<const void>>;
using Condition = std::function<bool(const void* value)>;

/// Makes the value of a join from the values of its inputs. Null for a join without a value.
using Gather = std::shared_ptr<const void> (*)(const Values&);

PromiseCore::Pointer All(const Inputs& inputs, Gather gather);
PromiseCore::Pointer Race(const Inputs& inputs, PromiseKind kind);
PromiseCore::Pointer Any(const Inputs& inputs, Condition condition);
PromiseCore::Pointer Where(const Inputs& inputs, Condition condition, Gather gather);
PromiseCore::Pointer FirstOrDefault(const Inputs& inputs, const Condition& condition,
                                    std::shared_ptr<const void> defaultValue, bool stopOnException);
PromiseCore::Pointer Sequence(std::vector<std::function<PromiseCore::Pointer()>> factories);

/// As All, but the result has no name and reports no progress.
PromiseCore::Pointer Zip(const Inputs& inputs, Gather gather);

} // namespace Quor::PromiseJoins
