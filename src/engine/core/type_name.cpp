/*
 * Turns the compiler's type names into the dotted form that messages and look-ups use.
 * FullTypeName demangles and then rewrites the text in a fixed order; SimpleTypeName shortens a
 * result of that kind.
 */
#include "engine/core/type_name.hpp"

#include "engine/core/text.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vessa
{
namespace
{

std::string Demangle(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free. It gives null on failure, and the raw name
    // is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

std::string FullTypeName(const std::type_info& type)
{
    static const std::string stringName = Demangle(typeid(std::string));
    // This comes first, because the later replacements would alter the very spelling it searches
    // for.
    std::string name = ReplaceAll(Demangle(type), stringName, "string");
    name = ReplaceAll(name, "(anonymous namespace)::", "");
    name = ReplaceAll(name, " >", ">");
    return ReplaceAll(name, "::", ".");
}

std::string SimpleTypeName(std::string_view fullName)
{
    std::string name;
    for (const char character : fullName)
    {
        // A dot shows that the word just collected was a namespace or enclosing class, so it is
        // dropped back to the last bracket, comma or space: "Accessor<Vessa" becomes "Accessor<".
        // With none of these, npos + 1 is 0 and the whole name goes.
        if (character == '.')
            name.erase(name.find_last_of("<, ") + 1);
        else
            name += character;
    }
    return name;
}

} // namespace Vessa
