/*
 * Converts, compares and prints values whose types are known only at run time, working from each
 * type's TypeShape. A cast enters at AssignTo and goes to Convert, which takes the first rule that
 * fits and starts over for what lies inside lists, optionals and other Values. A cast without a
 * fitting rule answers false, though one into a Value throws if the source cannot be copied. Text
 * and equality look at the target that a pointer or optional leads to, and both lean on the JSON
 * form for some kinds.
 */
#include "engine/types/value.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/types/numbers.hpp"
#include "engine/types/serialization.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

// Declared ahead because ConvertElements and Convert call each other.
bool Convert(Instance from, Instance to);

// Empties the place by the first means that its type offers. A text becomes "", while a type with
// no empty state, such as a plain number, is left alone and gives false.
bool AssignNone(Instance to)
{
    const TypeShape& shape = to.Type->Shape();
    if (shape.Clear)
        shape.Clear(to.Address);
    else if (shape.SetShared)
        shape.SetShared(to.Address, {});
    else if (shape.SetObject)
        shape.SetObject(to.Address, nullptr);
    else if (shape.Kind == TypeKind::Text)
        static_cast<std::string*>(to.Address)->clear();
    else
        return false;
    return true;
}

bool ConvertElements(const std::vector<Instance>& elements, Instance to)
{
    const TypeShape& shape = to.Type->Shape();
    if (!shape.Insert || !shape.Element().Shape().Create)
        return false;

    // All elements are converted before the target is touched, so if the second of three fails,
    // the target keeps its old content.
    std::vector<SharedInstance> converted;
    for (const Instance element : elements)
    {
        if (!Convert(element, converted.emplace_back(shape.Element().Create()).Get()))
            return false;
    }
    shape.Clear(to.Address);
    for (const SharedInstance& element : converted)
        shape.Insert(to.Address, nullptr, element.Pointer.get());
    return true;
}

std::vector<Instance> ElementsOf(Instance container)
{
    std::vector<Instance> elements;
    container.Type->Shape().ForEach(container.Address,
                                    [&](Instance, Instance element) { elements.push_back(element); });
    return elements;
}

// The order of the tests matters: each rule relies on the earlier ones having dealt with their
// cases.
bool Convert(Instance from, Instance to)
{
    const TypeShape& wanted = to.Type->Shape();
    // Comes before the test for none, so that a null pointer put into a Value keeps its type.
    if (wanted.Kind == TypeKind::Any)
    {
        *static_cast<Value*>(to.Address) = Value::CopyOf(from);
        return true;
    }
    // Also ahead of the test for none: a null pointer of the same type is simply copied.
    if (from.Type == to.Type && wanted.Assign)
    {
        wanted.Assign(to.Address, from.Address);
        return true;
    }
    if (!from.Target())
        return AssignNone(to);

    const TypeShape& given = from.Type->Shape();
    if (given.Kind == TypeKind::Any)
        return static_cast<const Value*>(from.Address)->AssignTo(to);
    // An empty optional has no target and went to AssignNone above, so there is an element to
    // take.
    if (given.Kind == TypeKind::Optional)
        return Convert(ElementsOf(from).front(), to);
    // An optional is filled like a list of one, so the content is itself converted to the element
    // type.
    if (wanted.Kind == TypeKind::Optional)
        return ConvertElements({from}, to);
    if (wanted.Kind == TypeKind::List && given.Kind == TypeKind::List)
        return ConvertElements(ElementsOf(from), to);
    if (wanted.SetShared)
        return given.GetShared && wanted.SetShared(to.Address, given.GetShared(from.Address));
    if (wanted.SetObject)
        return given.GetObject && wanted.SetObject(to.Address, given.GetObject(from.Address));

    // What remains is a value copied from the object itself or from the part of it that is of the
    // wanted type.
    const void* part = wanted.Assign ? from.Target().CastTo(*to.Type) : nullptr;
    if (part)
        wanted.Assign(to.Address, part);
    return part != nullptr;
}

} // namespace

// A null pointer leaves the Value empty. Other text is held as a std::string, so it does not
// depend on the caller's buffer.
Value::Value(const char* text)
{
    if (text)
        *this = std::string(text);
}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value Value::Adopt(SharedInstance object)
{
    Value value;
    // A Value inside a Value is unwrapped, so the type reported is that of the content.
    if (object && object.Type->Kind() == TypeKind::Any)
        return *static_cast<const Value*>(object.Pointer.get());
    value.type = object ? object.Type : nullptr;
    value.large = std::move(object.Pointer);
    return value;
}

// An empty source gives an empty Value; a type that cannot be assigned throws
// InvalidOperationException.
Value Value::CopyOf(Instance source)
{
    if (!source)
        return {};
    const TypeShape& shape = source.Type->Shape();
    if (!shape.Assign)
        throw InvalidOperationException(source.Type->FullName() + " cannot be copied");
    SharedInstance copy = source.Type->Create();
    shape.Assign(copy.Pointer.get(), source.Address);
    return Adopt(std::move(copy));
}

// Names what a pointer leads to, or the pointer's own type when it leads nowhere; "null" is for an
// empty Value.
std::string Value::TypeName() const
{
    const Instance target = Held().Target();
    return target ? target.Type->Name() : type ? type->Name() : "null";
}

bool Value::IsNull() const
{
    const Instance target = Held().Target();
    return !target || (target.Type->Kind() == TypeKind::Json && static_cast<const Json*>(target.Address)->is_null());
}

bool Value::AssignTo(Instance target) const
{
    return Convert(Held(), target);
}

void Value::ThrowInvalidCast(const TypeInfo& wanted) const
{
    throw InvalidCastException(fmt::format("Cannot cast {} to {}", TypeName(), wanted.Name()));
}

std::string Value::ToString() const
{
    return Vessa::ToString(Held());
}

Json Value::ToJson() const
{
    return Vessa::ToJson(Held());
}

bool Value::Equals(const Value& other) const
{
    // Covers two nulls as well, even of different types, since both addresses are null. Beyond
    // this line at least one side has a target, so equal types mean that type is not null.
    if (Held().Target().Address == other.Held().Target().Address)
        return true;
    // Pointers to one object were equal above, so these lead to different objects and their
    // contents do not count.
    if (type != other.type || type->Kind() == TypeKind::Shared || type->Kind() == TypeKind::Reference)
        return false;
    // Without described members there are no fields to compare, so the type's own text decides, if
    // it has one.
    if (type->Kind() == TypeKind::Record && type->Members().empty())
        return type->Shape().ToText && ToString() == other.ToString();
    return ToJson() == other.ToJson();
}

std::string ToString(Instance instance)
{
    const Instance target = instance.Target();
    if (!target)
        return {};
    const TypeShape& shape = target.Type->Shape();
    switch (shape.Kind)
    {
    case TypeKind::Bool:
        return *static_cast<const bool*>(target.Address) ? "True" : "False";
    case TypeKind::Text:
        return *static_cast<const std::string*>(target.Address);
    case TypeKind::Float:
        return fmt::format("{}", Numbers::GetFloat(target));
    case TypeKind::Integer:
    case TypeKind::Enum:
    case TypeKind::Json:
    {
        // A JSON string, and so an enumerator's name, is returned without quotes; other JSON is
        // written out.
        const Json json = ToJson(target, {.EnumsAsNames = true});
        return json.is_string() ? json.get<std::string>() : WriteJson(json);
    }
    default:
        if (const Object* object = target.As<Object>(); object && !shape.ToText)
            return fmt::format("{} ({})", object->Name(), target.Type->FullName());
        return shape.ToText ? shape.ToText(target.Address) : target.Type->FullName();
    }
}

} // namespace Vessa
