/*
 * Gives each newly built settings record a generated token and lists its fields by name for the
 * type system.
 */
#include "kernel/startup/quor_settings.hpp"

#include "engine/types/type.hpp"
#include "foundation/random/password_generator.hpp"

namespace Quor
{

// Only the token needs code here, as the other fields take the defaults at their declarations.
QuorSettings::QuorSettings() : KvStoreToken(Utils::PasswordGenerator::Default().Generate()) {}

void QuorSettings::ComponentToAdd::Describe(Type<ComponentToAdd>& type)
{
    type.Field("TargetGameObject", &ComponentToAdd::TargetGameObject)
        .Field("ComponentTypeName", &ComponentToAdd::ComponentTypeName);
}

void QuorSettings::Describe(Type<QuorSettings>& type)
{
    // The strings stand apart from the member names, so renaming a member leaves its string
    // unchanged.
    type.Base<Asset>()
        .Field("ProjectNamespace", &QuorSettings::ProjectNamespace)
        .Field("UIScriptsPath", &QuorSettings::UIScriptsPath)
        .Field("BaseBehaviourClass", &QuorSettings::BaseBehaviourClass)
        .Field("KvStoreToken", &QuorSettings::KvStoreToken)
        .Field("ComponentsToAdd", &QuorSettings::ComponentsToAdd);
}

} // namespace Quor
