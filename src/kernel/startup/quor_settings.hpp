// A project's settings for the edit-time tools. Nothing reads them while the application runs.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/storage/asset.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class QuorSettings : public Asset
{
public:
    struct ComponentToAdd
    {
        Ref<SceneObject> TargetGameObject;
        std::string ComponentTypeName;

        static void Describe(Type<ComponentToAdd>& type);
    };

    QuorSettings();

    std::string ProjectNamespace = "QuorProject";
    std::string UIScriptsPath = "Assets/Scripts/Runtime/UI/";
    std::string BaseBehaviourClass = "CoreBaseBehaviour";
    /// The access token of the remote key-value store; a fresh random one in each new record.
    std::string KvStoreToken;
    std::vector<ComponentToAdd> ComponentsToAdd;

    static void Describe(Type<QuorSettings>& type);
};

} // namespace Quor
