// Integers, enumerations and floating-point numbers in place, whatever their width.
#pragma once

#include "engine/types/type_info.hpp"

namespace Vessa::Numbers
{

/// An unsigned number above the signed range comes out with the same bits.
std::int64_t GetInteger(Instance number);

/// False, and nothing written, when it does not fit.
bool SetInteger(Instance number, std::int64_t value);

/// A float becomes the double with the same shortest decimal text: 0.8f gives 0.8.
double GetFloat(Instance number);
bool SetFloat(Instance number, double value);

/// Null when no enumerator has the value.
const std::string* EnumeratorName(Instance enumeration);

} // namespace Vessa::Numbers
