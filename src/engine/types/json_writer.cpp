/*
 * Builds a Json tree from a value by walking its type table. Write first goes from the declared
 * value to the one really there, then writes plain kinds directly and sends lists, maps and
 * records to helpers that call it again, one level deeper, for each part. The depth is the guard
 * against objects that lead back to themselves. Comparing the declared type with the real one
 * decides where "$type" is needed.
 */
#include "engine/core/exceptions.hpp"
#include "engine/types/numbers.hpp"
#include "engine/types/serialization.hpp"

#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

class JsonWriter
{
public:
    explicit JsonWriter(const JsonWriting& options) : options(options) {}

    Json Write(Instance declared, int depth) const
    {
        const Instance source = declared.Target();
        if (!source)
            return nullptr;
        // Objects already written are not remembered, only the depth is counted. One that is
        // reached by two paths is therefore written twice, and a chain without a loop also throws
        // when it is too deep.
        if (depth > MaxJsonDepth)
            throw InvalidOperationException(source.Type->FullName() + " leads back to itself and has no JSON");

        // A shared pointer to a base that holds a derived object is surprising; one that holds
        // exactly the base is not, since that is the pointer's ElementType.
        const bool surprising = source.Type != declared.Type && source.Type != declared.Type->ElementType();
        const bool named = surprising && options.Annotate == TypeNames::WhereNeeded;
        switch (source.Type->Kind())
        {
        case TypeKind::Bool:
            return *static_cast<const bool*>(source.Address);
        case TypeKind::Enum:
        case TypeKind::Integer:
            return WriteInteger(source);
        case TypeKind::Float:
            return Numbers::GetFloat(source);
        case TypeKind::Text:
            return *static_cast<const std::string*>(source.Address);
        case TypeKind::Json:
            return *static_cast<const Json*>(source.Address);
        case TypeKind::List:
            return WriteList(source, named, depth);
        default:
            // TypeNames::Objects names objects only. A list gets its wrapper just under
            // WhereNeeded, so it stays a plain array here.
            return WriteObject(source, named || options.Annotate == TypeNames::Objects, depth);
        }
    }

private:
    Json WriteInteger(Instance source) const
    {
        // A value without an enumerator has no name and falls through to its number.
        if (const std::string* name = options.EnumsAsNames ? Numbers::EnumeratorName(source) : nullptr)
            return *name;
        const std::int64_t number = Numbers::GetInteger(source);
        // GetInteger returns 18446744073709551615 as -1; the cast brings the unsigned number back.
        return source.Type->Shape().IsSigned ? Json(number) : Json(static_cast<std::uint64_t>(number));
    }

    Json WriteList(Instance source, bool named, int depth) const
    {
        Json list = Json::array();
        source.Type->Shape().ForEach(source.Address,
                                     [&](Instance, Instance element) { list.push_back(Write(element, depth + 1)); });
        if (!named)
            return list;
        return {{"$type", source.Type->FullName()}, {"$values", std::move(list)}};
    }

    Json WriteObject(Instance source, bool named, int depth) const
    {
        // A scene object or component leads to the whole scene; its name is all that a reader can use.
        if (source.Type->IsWrittenAsText() || source.As<Object>())
            return ToString(source);

        Json object = Json::object();
        if (named)
            object["$type"] = source.Type->FullName();
        if (source.Type->Kind() == TypeKind::Map)
        {
            // There is no return after the entries, so members that the map's type lists are added
            // to the same object.
            source.Type->Shape().ForEach(source.Address, [&](Instance key, Instance element)
                                         { object[ToString(key)] = Write(element, depth + 1); });
        }
        for (const MemberInfo* member : source.Type->Members())
        {
            // The first to take a name keeps it: a map entry or an earlier member is not
            // overwritten by a later member of the same name.
            if (member->Attributes.Has<JsonIgnore>() || member->Attributes.Has<NonPublic>() ||
                object.contains(member->Name))
                continue;
            // `held` points into this Value for a property, so it has to live until Write is done.
            const Value property = member->IsField() ? Value() : member->GetValue(source);
            // A Value property is passed as the Value itself, so that Write sees it as the
            // declared type and can tell that the type inside needs naming.
            const Instance held = member->IsField()                        ? member->FieldOf(source)
                                  : member->Type().Kind() == TypeKind::Any ? Instance::Of(property)
                                                                           : property.Held();
            object[member->Name] = Write(held, depth + 1);
        }
        return object;
    }

    const JsonWriting& options;
};

} // namespace

Json ToJson(Instance source, const JsonWriting& options)
{
    return JsonWriter(options).Write(source, 0);
}

std::string ToJsonText(Instance source, const JsonWriting& options)
{
    return WriteJson(ToJson(source, options), options.Indented);
}

} // namespace Vessa
