/*
 * Gives the type system the names and members of the movement numbers, one Describe for each
 * struct. The names are plain strings, so renaming a member does not rename its field.
 */
#include "kits/platformer/movement/movement_rules.hpp"

#include "engine/types/type.hpp"

namespace Kits
{

void WalkRules::Describe(Type<WalkRules>& type)
{
    type.Field("Speed", &WalkRules::Speed)
        .Field("Acceleration", &WalkRules::Acceleration)
        .Field("Braking", &WalkRules::Braking)
        .Field("AirAcceleration", &WalkRules::AirAcceleration)
        .Field("AirBraking", &WalkRules::AirBraking)
        .Field("StepHeight", &WalkRules::StepHeight);
}

void JumpRules::Describe(Type<JumpRules>& type)
{
    type.Field("Height", &JumpRules::Height)
        .Field("AirHeight", &JumpRules::AirHeight)
        .Field("LedgeGrace", &JumpRules::LedgeGrace)
        .Field("Memory", &JumpRules::Memory)
        .Field("ReleasedGravity", &JumpRules::ReleasedGravity)
        .Field("ApexGravity", &JumpRules::ApexGravity)
        .Field("ApexSpeed", &JumpRules::ApexSpeed)
        .Field("CornerSlide", &JumpRules::CornerSlide);
}

// All three are sizes without a direction: the movement step subtracts the gravity and negates
// TopSpeed, so a negative value would turn a fall into a climb.
void GravityRules::Describe(Type<GravityRules>& type)
{
    type.Field("Rising", &GravityRules::Rising)
        .Field("Falling", &GravityRules::Falling)
        .Field("TopSpeed", &GravityRules::TopSpeed);
}

// The same field names as in WalkRules do not clash, since each struct describes its own type.
void FlightRules::Describe(Type<FlightRules>& type)
{
    type.Field("Speed", &FlightRules::Speed).Field("Acceleration", &FlightRules::Acceleration);
}

} // namespace Kits
