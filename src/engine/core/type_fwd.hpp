// Lets a header declare `static void Describe(Type<Foo>&)` without pulling in the type tables.
#pragma once

namespace Vessa
{

template <class T>
class Type;
class TypeInfo;
class TypeRegistry;
class Value;

/// The table of T, made at the first call. Defined in engine/types/type.hpp.
template <class T>
const TypeInfo& TypeOf();

} // namespace Vessa
