// Helpers for an application's automated tests. They work on the current world, on its main thread.
#pragma once

#include "kernel/components/core_base_behaviour.hpp"

namespace Quor::Utils::Testing::TestUtils
{

/// The largest coordinate of a random position.
inline constexpr float VESSA_MAX_AXIS_DISTANCE = 5000;

/// Starts the framework from a new object "Core", in test mode: the web server does not listen.
void CreateStubBootstrap();

/// Destroys "Core", the engine component and the injector's objects, and disposes the kernel.
void TearDownBootstrap();

/// Destroys every object at once, inactive ones and templates too, but for those that the engine keeps for itself.
void CleanScene();

/// A new object, named after the class unless a name is given, whose component has been created and has begun.
Ref<CoreBaseBehaviour> CreateWithComponent(const TypeInfo& type, std::string name);

template <std::derived_from<CoreBaseBehaviour> T>
Ref<T> CreateWithComponent(std::string name = {})
{
    return CreateWithComponent(TypeOf<T>(), std::move(name)).template As<T>();
}

/// No coordinate is negative.
Vector3 GetRandomNonZeroPosition();
Quaternion GetRandomNonIdentityRotation();

} // namespace Quor::Utils::Testing::TestUtils
