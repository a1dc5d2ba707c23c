// Readable names of C++ types, for messages and for looking types up.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Vessa
{

/// The name with its namespaces, joined by dots: "Quor.Utils.Accessor<Vessa.Button>".
std::string FullTypeName(const std::type_info& type);

/// A full name without namespaces and enclosing classes: "Accessor<Button>".
std::string SimpleTypeName(std::string_view fullName);

} // namespace Vessa
