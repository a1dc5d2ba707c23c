// What the application's start-up component and the editor's have in common: building the kernel, and the two hooks by
// which a subclass has its say in that.
#pragma once

#include "engine/scene/component.hpp"
#include "kernel/injection/dependency_container.hpp"
#include "kernel/startup/framework_configuration.hpp"

namespace Quor
{

class StartupSequence : public Component
{
public:
    /// Called once the kernel is built. This one binds the random generator and the settings manager.
    virtual void InitializeBindings(DependencyContainer& container);

    /// Called first, with the configuration from which the kernel will be built.
    virtual void Configure(FrameworkConfiguration& /*configuration*/) {}

    static void Describe(Type<StartupSequence>& type);

protected:
    StartupSequence() = default;

    void BuildKernel();
};

} // namespace Quor
