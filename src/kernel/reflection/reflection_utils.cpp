/*
 * Answers questions about registered classes and reads a caller's names out of the text in
 * std::source_location. Type lookups start from the current world's registry on each call, so they
 * follow a change of world. Both caller queries run the same parser and keep one half of its
 * result.
 */
#include "kernel/reflection/reflection_utils.hpp"

#include "engine/scene/world.hpp"
#include "engine/types/type_registry.hpp"

#include <algorithm>

namespace Quor::Utils::ReflectionUtils
{
namespace
{

struct FunctionName
{
    std::string Class;
    std::string Method;
};

/// Picks the last two pieces of the name out of a signature such as "int Quor::Pool<T>::Take(int) [with T = Coin]".
FunctionName ReadSignature(std::string_view signature)
{
    // For "int Quor::Pool<T>::Take(int)" the space drops "int", the first "::" makes Quor the
    // class, the second replaces it with Pool, and the "(" after Take ends the walk.
    FunctionName name;
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i)
    {
        const char letter = signature[i];
        // An operator's symbols would otherwise count as brackets or separators. Searching from i
        // + 1 steps over the first bracket of operator(), so that name keeps its own pair.
        if (depth == 0 && name.Method == "operator" && letter != '_' &&
            !std::isalnum(static_cast<unsigned char>(letter)))
        {
            name.Method += signature.substr(i, signature.find('(', i + 1) - i);
            break;
        }
        // A bracket that comes before any name, as in "(anonymous namespace)::", is skipped as
        // nested text instead.
        if (letter == '(' && depth == 0 && !name.Method.empty())
            break;

        if (letter == '<' || letter == '(' || letter == '{')
            ++depth;
        else if (letter == '>' || letter == ')' || letter == '}')
            --depth;
        else if (depth > 0)
            continue;
        else if (letter == ' ' || letter == '*' || letter == '&')
            name = {};
        else if (signature.substr(i).starts_with("::"))
            name.Class = std::exchange(name.Method, {});
        else if (letter != ':')
            name.Method += letter;
    }
    return name;
}

} // namespace

std::vector<std::unique_ptr<IObjectMember>> GetPropertiesAndFields(const TypeInfo& type, MemberSelection selection)
{
    const auto isSelected = [selection](const MemberInfo* member)
    { return selection == MemberSelection::All || !member->Attributes.Has<NonPublic>(); };

    // Two passes keep the table's order within each group: field A, property B, field C come out
    // as B, A, C.
    std::vector<std::unique_ptr<IObjectMember>> members;
    for (const MemberInfo* member : type.Members())
    {
        if (!member->IsField() && isSelected(member))
            members.push_back(std::make_unique<PropertyInfoWrapper>(*member));
    }
    for (const MemberInfo* member : type.Members())
    {
        if (member->IsField() && isSelected(member))
            members.push_back(std::make_unique<FieldInfoWrapper>(*member));
    }
    return members;
}

const std::vector<const TypeInfo*>& GetTypes()
{
    return World::Current().Types().All();
}

const TypeInfo* GetType(std::string_view name)
{
    const auto& types = GetTypes();
    const auto found = std::ranges::find(types, name, &TypeInfo::Name);
    return found == types.end() ? nullptr : *found;
}

bool InheritsFrom(const TypeInfo& type, const TypeInfo& base)
{
    // Climbs one base per call and ends with false at a type that has none.
    return type.BaseType() && (*type.BaseType() == base || InheritsFrom(*type.BaseType(), base));
}

std::string GetCallingMethodName(const std::source_location& caller)
{
    return ReadSignature(caller.function_name()).Method;
}

std::string GetCallingClassName(const std::source_location& caller)
{
    return ReadSignature(caller.function_name()).Class;
}

} // namespace Quor::Utils::ReflectionUtils
