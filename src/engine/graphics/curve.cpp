/*
 * Describes the fields of a key to the type system and reads its short array form. ReadKey checks
 * the shape of the array before it reads the parts.
 */
#include "engine/graphics/curve.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/types/serialization.hpp"

#include <nlohmann/json.hpp>

namespace Vessa
{
namespace
{

template <class T>
void ReadKey(const Json& json, Keyframe<T>& key)
{
    if (!json.is_array() || json.size() < 2 || json.size() > 3)
        throw FormatException("A key is [time, value] or [time, value, ease]");

    const JsonReading strict{.Strict = true};
    key.Time = FromJson<float>(json[0], strict);
    key.Value = FromJson<T>(json[1], strict);
    // Without a third element Ease stays as it was; when it is unset, EasedValue falls back to its
    // usualEase.
    if (json.size() == 3)
        key.Ease = FromJson<Ease>(json[2], strict);
}

} // namespace

template <class T>
void Keyframe<T>::Describe(Type<Keyframe>& type)
{
    type.Field("Time", &Keyframe::Time).Field("Value", &Keyframe::Value).Field("Ease", &Keyframe::Ease);
    // A short form cannot reach the resources.
    if constexpr (!std::same_as<T, std::shared_ptr<Sprite>>)
        type.Shorthand(ReadKey<T>);
}

// Describe is defined in this source file, so a curve of a further value type needs its own line
// here to link.
template struct Keyframe<bool>;
template struct Keyframe<float>;
template struct Keyframe<Vector2>;
template struct Keyframe<Color>;
template struct Keyframe<std::shared_ptr<Sprite>>;

} // namespace Vessa
