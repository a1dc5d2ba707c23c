/*
 * Reads a Json tree into existing values, guided by their type tables. Read hands each value to
 * TryRead, which picks a reader by the target's kind; containers, pointers and records come back
 * to Read or TryRead for their parts. A reader that returns false makes the nearest Read throw. On
 * the way down the path in Where grows, and it is cut back after each part, but not when something
 * throws, so ReadJson can put the place of the failure before the message. Values are changed in
 * place, so what was read before a failure stays changed.
 */
#include "engine/core/exceptions.hpp"
#include "engine/core/parse_number.hpp"
#include "engine/core/text.hpp"
#include "engine/types/numbers.hpp"
#include "engine/types/serialization.hpp"
#include "engine/types/type_registry.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Vessa
{
namespace
{

// Not the "$type" that the writer puts out: that one is passed over in every object, while this
// one can choose a class.
constexpr const char* ClassKey = "Type";
constexpr std::size_t LongestQuote = 60;

[[noreturn]] void Refuse(const Json& json, const TypeInfo& wanted)
{
    const std::string text = WriteJson(json);
    throw FormatException(fmt::format("cannot read {}{} as {}", text.substr(0, LongestQuote),
                                      text.size() > LongestQuote ? "..." : "", wanted.Name()));
}

template <class Number>
std::optional<Number> NumberInText(const Json& json)
{
    // The JSON must hold a text, or get_ref throws; the callers check that first. Blanks around
    // the number do no harm: " 42 " gives 42.
    return ParseNumber<Number>(Trim(json.get_ref<const std::string&>()));
}

Value ToValue(const Json& json)
{
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    // A parsed 5 is stored as unsigned too, so only numbers above 9223372036854775807 stay uint64
    // and all other integers come out as int64.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)
        return json.get<std::uint64_t>();
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    return json.is_number() ? Value(json.get<double>()) : Value(json);
}

class JsonReader
{
public:
    explicit JsonReader(const JsonReading& options) : options(options) {}

    /// The members and indexes that lead to what is being read; after a failure, to what failed.
    std::string Where;

    void Read(const Json& json, Instance target)
    {
        if (!TryRead(json, target))
            Refuse(json, *target.Type);
    }

private:
    bool TryRead(const Json& json, Instance target)
    {
        // Null is first offered as an empty value. A target that does not take it goes on to the
        // reader of its kind, where ReadRecord, for one, has a rule of its own.
        if (json.is_null() && Value().AssignTo(target))
            return true;
        switch (target.Type->Kind())
        {
        case TypeKind::Bool:
            return ReadBool(json, *static_cast<bool*>(target.Address));
        case TypeKind::Integer:
            return ReadInteger(json, target);
        case TypeKind::Float:
            return ReadFloat(json, target);
        case TypeKind::Text:
            return ReadText(json, *static_cast<std::string*>(target.Address));
        case TypeKind::Enum:
            return ReadEnum(json, target);
        case TypeKind::List:
            // Unwraps the form that the writer gives to annotated lists: {"$type": ..., "$values":
            // [1, 2]} is read as [1, 2]. For anything but an object, contains is simply false.
            return ReadList(json.contains("$values") ? json["$values"] : json, target);
        case TypeKind::Map:
            return ReadMap(json, target);
        case TypeKind::Optional:
            return ReadOptional(json, target);
        case TypeKind::Shared:
            return ReadShared(json, target);
        case TypeKind::Reference:
            // Without FindObject no reference can be read, and the text is refused like a value of
            // the wrong kind.
            return json.is_string() && options.FindObject &&
                   target.Type->Shape().SetObject(target.Address,
                                                  options.FindObject(json, *target.Type->ElementType()));
        case TypeKind::Any:
            *static_cast<Value*>(target.Address) = ToValue(json);
            return true;
        case TypeKind::Json:
            *static_cast<Json*>(target.Address) = json;
            return true;
        case TypeKind::Record:
            break;
        }
        return ReadRecord(json, target, false);
    }

    bool ReadBool(const Json& json, bool& target) const
    {
        if (options.Strict && !json.is_boolean())
            return false;
        // In plain reading 0 is false and any other integer true, and "True" counts as true. 0.5
        // and the text "1" are refused.
        if (json.is_boolean())
            target = json.get<bool>();
        else if (json.is_number_integer())
            target = json != 0;
        else if (const std::string text = json.is_string() ? ToLower(json.get<std::string>()) : "";
                 text == "true" || text == "false")
            target = text == "true";
        else
            return false;
        return true;
    }

    bool ReadInteger(const Json& json, Instance target) const
    {
        // Such a number has no int64 to pass through Numbers::SetInteger, so it is handled apart.
        // 18446744073709551615 fits an unsigned field of eight bytes and is refused by every
        // other.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX)
        {
            const TypeShape& shape = target.Type->Shape();
            const auto number = json.get<std::uint64_t>();
            if (shape.IsSigned || shape.Size != sizeof number)
                return false;
            std::memcpy(target.Address, &number, sizeof number);
            return true;
        }

        std::optional<std::int64_t> number;
        if (json.is_number_integer())
            number = json.get<std::int64_t>();
        else if (json.is_number() && json == std::trunc(json.get<double>()) && std::abs(json.get<double>()) < 0x1p63)
            number = static_cast<std::int64_t>(json.get<double>());
        else if (json.is_string() && !options.Strict)
            number = NumberInText<std::int64_t>(json);
        // SetInteger has the last word on the range: 300 does not fit an unsigned byte, so it is
        // refused and not cut to 44.
        return number && Numbers::SetInteger(target, *number);
    }

    bool ReadFloat(const Json& json, Instance target) const
    {
        const std::optional<double> number = json.is_number()                      ? json.get<double>()
                                             : json.is_string() && !options.Strict ? NumberInText<double>(json)
                                                                                   : std::nullopt;
        return number && Numbers::SetFloat(target, *number);
    }

    bool ReadText(const Json& json, std::string& target) const
    {
        if (json.is_structured() || (options.Strict && !json.is_string()))
            return false;
        // In plain reading a number or truth value becomes its JSON text: 12 gives "12" and true
        // gives "true".
        target = json.is_string() ? json.get<std::string>() : WriteJson(json);
        return true;
    }

    bool ReadEnum(const Json& json, Instance target) const
    {
        for (const TypeInfo::Enumerator& enumerator : target.Type->Enumerators())
        {
            if (json.is_string() && EqualsIgnoreCase(enumerator.Name, json.get_ref<const std::string&>()))
                return Numbers::SetInteger(target, enumerator.Number);
        }
        // What matches no name is tried as a number, and that number need not belong to an
        // enumerator. A text such as "2" gets through only in plain reading.
        return ReadInteger(json, target);
    }

    bool ReadList(const Json& json, Instance target)
    {
        const TypeShape& shape = target.Type->Shape();
        if (!json.is_array() || !shape.Insert)
            return false;
        // The list is replaced, not added to. This comes after the checks, so JSON that is no
        // array leaves the old elements alone.
        shape.Clear(target.Address);
        const std::size_t outer = Where.size();
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            Where += fmt::format("[{}]", i);
            // Each element is read completely before it goes in. The pointer from ReadNew lives
            // until the end of this statement, so Insert has to take what it needs during the
            // call.
            shape.Insert(target.Address, nullptr, ReadNew(json[i], shape.Element()).get());
            Where.resize(outer);
        }
        return true;
    }

    bool ReadMap(const Json& json, Instance target)
    {
        const TypeShape& shape = target.Type->Shape();
        if (!json.is_object() || !shape.Insert)
            return false;
        shape.Clear(target.Address);
        // A key is a text in JSON whatever its type, so it always converts.
        const JsonReading plain;
        ForEachMember(json,
                      [&](const std::string& name, const Json& element)
                      {
                          // Keys get a plain reader of their own because a strict one would refuse
                          // the text "7" for an integer key. The outer Where already ends with the
                          // key's name, so a bad key is still located in the message.
                          const auto key = JsonReader(plain).ReadNew(name, shape.Key());
                          shape.Insert(target.Address, key.get(), ReadNew(element, shape.Element()).get());
                      });
        return true;
    }

    bool ReadOptional(const Json& json, Instance target)
    {
        const TypeShape& shape = target.Type->Shape();
        Instance present;
        // ForEach hands over the held element, if there is one. It is then read in place and keeps
        // the members that the JSON leaves out; an empty optional gets a new element.
        shape.ForEach(target.Address, [&present](Instance, Instance element) { present = element; });
        if (present)
            Read(json, present);
        else
            shape.Insert(target.Address, nullptr, ReadNew(json, shape.Element()).get());
        return true;
    }

    bool ReadShared(const Json& json, Instance target)
    {
        const TypeShape& shape = target.Type->Shape();
        const TypeInfo* type = target.Type->ElementType();
        if (!type)
            return false;
        // Must come before the object in place is considered: a text here names an asset that
        // replaces the pointer, and is not content for the present object.
        if (json.is_string() && options.FindAsset && type->Shape().IsPolymorphic)
            return shape.SetShared(target.Address, options.FindAsset(json, *type));
        // An owned object is changed in place, so everyone who shares it sees the change and its
        // class stays what it is. A pointer that does not own its target gets a new object below.
        if (const SharedInstance own = shape.GetShared(target.Address); own && shape.OwnsTarget)
            return TryRead(json, own.Get());

        // A type with a member called "Type" keeps that name for itself, and the key is then read
        // as an ordinary value.
        const bool picksClass =
            options.Types && type->Shape().IsPolymorphic && json.contains(ClassKey) && !type->FindMember(ClassKey);
        const SharedInstance object = (picksClass ? SubclassNamed(json[ClassKey], *type) : *type).Create();
        // The pointer is set only after the new object was read in full, so a failure leaves the
        // old one in place. With a chosen class ReadRecord is called directly, because it must be
        // told to pass over the key that named the class.
        return (picksClass ? ReadRecord(json, object.Get(), true) : TryRead(json, object.Get())) &&
               shape.SetShared(target.Address, object);
    }

    const TypeInfo& SubclassNamed(const Json& name, const TypeInfo& base) const
    {
        // Needs options.Types, which picksClass has checked. A name that is no text ends in the
        // same error as an unknown one.
        const TypeInfo* type = name.is_string() ? options.Types->Find(name.get<std::string>()) : nullptr;
        if (!type || !type->IsA(base))
            throw FormatException(fmt::format("{} is no known kind of {}", WriteJson(name), base.Name()));
        return *type;
    }

    bool ReadRecord(const Json& json, Instance target, bool namesItsClass)
    {
        // Null leaves a record as it is in plain reading and is refused in strict reading.
        if (json.is_null())
            return !options.Strict;
        if (!json.is_object())
        {
            // Anything but an object goes to the type's shorthand, which throws by itself when it
            // cannot use the value. A type without one returns false, and the caller refuses.
            if (target.Type->ReadShorthand())
                target.Type->ReadShorthand()(json, target.Address);
            return target.Type->ReadShorthand() != nullptr;
        }
        ForEachMember(json,
                      [&](const std::string& name, const Json& value)
                      {
                          if (namesItsClass && name == ClassKey)
                              return;
                          if (const MemberInfo* member = MemberNamed(name, *target.Type))
                              ReadMember(value, *member, target);
                      });
        return true;
    }

    const MemberInfo* MemberNamed(const std::string& name, const TypeInfo& type) const
    {
        const MemberInfo* member = type.FindMember(name);
        if (options.Strict)
        {
            // Strict reading wants the exact spelling and does not look at JsonIgnore or
            // NonPublic, so files can set such members too. Where already ends with the name, so
            // the message need not repeat it.
            if (!member || !member->CanWrite())
                throw FormatException(type.Name() + " has no such field");
            return member;
        }
        // Runs only when the exact name was not found, so with members "size" and "Size" each is
        // reached by its own spelling, while "SIZE" gets whichever is listed first.
        for (std::size_t i = 0; !member && i < type.Members().size(); ++i)
            member = EqualsIgnoreCase(type.Members()[i]->Name, name) ? type.Members()[i] : nullptr;
        const bool readable = member && member->CanWrite() && !member->Attributes.Has<JsonIgnore>() &&
                              !member->Attributes.Has<NonPublic>();
        return readable ? member : nullptr;
    }

    void ReadMember(const Json& json, const MemberInfo& member, Instance owner)
    {
        if (member.IsField())
            return Read(json, member.FieldOf(owner));
        // What the getter returns is a fresh copy that nobody else sees, so it may be changed in place.
        Value value = member.GetValue(owner);
        // For a Value property the target is the Value itself, so the JSON may put another type
        // into it. For the others it is what the Value holds, whose type stays.
        Read(json, member.Type().Kind() == TypeKind::Any ? Instance::Of(value) : value.Held());
        // The setter runs once, after the whole value was read; if reading throws, it is not
        // called.
        member.SetValue(owner, value);
    }

    std::shared_ptr<void> ReadNew(const Json& json, const TypeInfo& type)
    {
        const SharedInstance created = type.Create();
        Read(json, created.Get());
        return created.Pointer;
    }

    template <class Action>
    void ForEachMember(const Json& object, Action action)
    {
        const std::size_t outer = Where.size();
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
        {
            if (name == "$type")
                continue;
            // The dot only goes between names: "Player" and then "Player.Health". The old length
            // is kept in `outer`, so one resize takes away both dot and name.
            Where.append(outer == 0 ? "" : ".").append(name);
            action(name, value);
            Where.resize(outer);
        }
    }

    // Only a reference, so the options must outlive the reader.
    const JsonReading& options;
};

} // namespace

void ReadJson(const Json& json, Instance target, const JsonReading& options)
{
    // Stands outside the try so that the handler can still read Where.
    JsonReader reader(options);
    try
    {
        reader.Read(json, target);
    }
    catch (const std::exception& error)
    {
        // Whatever was thrown, by a setter or a resolver as well, leaves as a FormatException such
        // as "Items[2].Name: cannot read ...". Shorthands that call FromJson start with an empty
        // path, so their message gets its place here.
        throw FormatException(reader.Where.empty() ? error.what() : reader.Where + ": " + error.what());
    }
}

void ReadJsonText(std::string_view text, Instance target, const JsonReading& options)
{
    ReadJson(ParseJson(text), target, options);
}

} // namespace Vessa
