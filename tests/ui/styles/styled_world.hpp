// A world with the UI framework and a screen manager, for the tests of styles and their animations.
#pragma once

#include "tests/kernel/kernel_world.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/styles/style_context.hpp"
#include "ui/styles/style_manager.hpp"

namespace Testing
{

class StyledWorld : public KernelWorld
{
public:
    explicit StyledWorld(std::function<void(Vessa::WorldOptions&)> adjust = {})
        : KernelWorld({.Types = Quor::RegisterUITypes,
                       .Configure = [](auto& configuration) { configuration.Logging.DisplayUIFlowLogs = true; },
                       .Adjust = std::move(adjust)}),
          Screens(Spawn<Quor::ScreenManager>("Screens")),
          Styles(Screens->Styles)
    {
        // It never begins, and so starts no load of its own.
        Screens->SetEnabled(false);
    }

    Vessa::Ref<Quor::ScreenManager> Screens;
    std::shared_ptr<Quor::StyleManager> Styles;

    /// Installs the sheet and tags the element, which must be a button or a text.
    Quor::StyleContext& Style(Vessa::SceneObject& element, std::string_view sheet)
    {
        Styles->ParseCorvel(sheet).Catch(Vessa::Log::Exception);
        Styles->StyleTagger.TagObject(element);
        return *element.GetComponent<Quor::StyleContext>();
    }
};

} // namespace Testing
