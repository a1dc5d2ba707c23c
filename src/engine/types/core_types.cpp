// The tables of the plain values in engine/core, which know nothing of tables themselves.
#include "engine/core/color.hpp"
#include "engine/core/console.hpp"
#include "engine/core/exceptions.hpp"
#include "engine/core/guid.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/math.hpp"
#include "engine/types/serialization.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

/// Fills the first fields from a list of at least `fewest` numbers, and leaves the others.
void ReadNumbers(const Json& json, std::size_t fewest, std::initializer_list<float*> fields)
{
    // The size is checked before anything is written, so a list that is too short or too long
    // changes no field. With three fields and a `fewest` of 2, both [1, 2] and [1, 2, 3] pass, and
    // the first leaves the third field as it was.
    if (!json.is_array() || json.size() < fewest || json.size() > fields.size())
        throw FormatException(fmt::format("expected a list of {} numbers, not {}", fewest, WriteJson(json)));
    // Strict, so that a text such as "1" is refused here, though plain reading would convert it.
    for (std::size_t i = 0; i < json.size(); ++i)
        *fields.begin()[i] = FromJson<float>(json[i], {.Strict = true});
}

template <class T>
T ReadParsed(const Json& json, std::string_view what)
{
    // A JSON value that is no text counts as a failed parse, so both cases end in the same
    // message.
    const std::optional<T> parsed = json.is_string() ? T::Parse(json.get<std::string>()) : std::nullopt;
    if (!parsed)
        throw FormatException(fmt::format("{} is no {}", WriteJson(json), what));
    return *parsed;
}

void ReadRotation(const Json& json, Quaternion& rotation)
{
    Vector3 degrees;
    // A lone number sets only the z angle: 90 gives 90 degrees about z. A list must name all three
    // angles.
    if (json.is_number())
        degrees.z = FromJson<float>(json);
    else
        ReadNumbers(json, 3, {&degrees.x, &degrees.y, &degrees.z});
    rotation = Quaternion::Euler(degrees);
}

void ReadColor(const Json& json, Color& color)
{
    // The reset comes first because a list may leave out alpha: [1, 0, 0] then takes the alpha of
    // a default Color, not the one the field had before.
    color = json.is_array() ? Color() : ReadParsed<Color>(json, "colour");
    if (json.is_array())
        ReadNumbers(json, 3, {&color.r, &color.g, &color.b, &color.a});
}

void ReadMask(const Json& json, LayerMask& mask)
{
    mask = {};
    for (const std::string& name : FromJson<std::vector<std::string>>(json))
    {
        // An unknown name must stop here, before its negative index reaches LayerMask::Of. The
        // names are read plainly, so a 3 in the list becomes the text "3" and is looked up as a
        // name too.
        if (Layers::NameToLayer(name) < 0)
            throw FormatException(fmt::format("there is no layer \"{}\"", name));
        mask.Bits |= LayerMask::Of({Layers::NameToLayer(name)}).Bits;
    }
}

} // namespace

void Vector2::Describe(Type<Vector2>& type)
{
    type.Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Shorthand(
            [](const Json& json, Vector2& v) {
                ReadNumbers(json, 2, {&v.x, &v.y});
            });
}

void Vector3::Describe(Type<Vector3>& type)
{
    type.Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Shorthand(
            [](const Json& json, Vector3& v) {
                // Two numbers are enough: [5, 6] read into a vector whose z is -10 gives (5, 6,
                // -10).
                ReadNumbers(json, 2, {&v.x, &v.y, &v.z});
            });
}

void Quaternion::Describe(Type<Quaternion>& type)
{
    type.Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Shorthand(ReadRotation);
}

void Rect::Describe(Type<Rect>& type)
{
    type.Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Shorthand(
            [](const Json& json, Rect& r) {
                ReadNumbers(json, 4, {&r.x, &r.y, &r.width, &r.height});
            });
}

void Bounds::Describe(Type<Bounds>& type)
{
    // There is no shorthand, so a list or a text is refused and only an object with these fields
    // is read.
    type.Field("Center", &Bounds::Center).Field("Size", &Bounds::Size);
}

void Color::Describe(Type<Color>& type)
{
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a).Shorthand(ReadColor);
}

void LayerMask::Describe(Type<LayerMask>& type)
{
    type.Field("Bits", &LayerMask::Bits).Shorthand(ReadMask);
}

void Guid::Describe(Type<Guid>& type)
{
    // The writer puts out a text instead of an object, and the shorthand is what reads that text
    // back, so the two belong together.
    type.WrittenAsText().Shorthand([](const Json& json, Guid& guid) { guid = ReadParsed<Guid>(json, "GUID"); });
}

void Describe(Type<LogType>& type)
{
    type.Enumerator("Error", LogType::Error)
        .Enumerator("Assert", LogType::Assert)
        .Enumerator("Warning", LogType::Warning)
        .Enumerator("Log", LogType::Log)
        .Enumerator("Exception", LogType::Exception);
}

} // namespace Vessa
