// A world with a canvas and a screen manager, and screens that write down what the manager does to them.
#pragma once

#include "engine/core/thread_pool.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "tests/kernel/kernel_world.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/styles/style_manager.hpp"

#include <gmock/gmock.h>

namespace Testing
{

struct ScreenJournal
{
    std::vector<std::string> Entries;
};

template <class Screen>
class Recording : public Screen
{
public:
    void ProcessModel() override { Note("model"); }
    void OnDisplayed() override { Note("displayed"); }

    void Show() override
    {
        Note("show");
        Screen::Show();
    }

    void Hide() override
    {
        Note("hide");
        Screen::Hide();
    }

    void OnPostHide() override
    {
        Note("gone");
        Screen::OnPostHide();
    }

private:
    void Note(const std::string& step)
    {
        this->GetWorld().template Get<ScreenJournal>().Entries.push_back(this->Name() + " " + step);
    }
};

/// Its manager has not had its first frame yet.
class ScreenWorld : public KernelWorld
{
public:
    explicit ScreenWorld(Quor::ConfigurationOverrides::Change configure = {},
                         std::function<void(Vessa::WorldOptions&)> adjust = {})
        : KernelWorld({.Types = Quor::RegisterUITypes, .Configure = std::move(configure), .Adjust = std::move(adjust)})
    {
        Root.AddComponent<Vessa::RectTransform>();
        Root.AddComponent<Vessa::Canvas>();
        Manager = Root.AddComponent<Quor::ScreenManager>();
    }

    Vessa::SceneObject& Root = Scenes().CreateObject("Canvas");
    Vessa::Ref<Quor::ScreenManager> Manager;

    static Vessa::SceneObject& AddWidget(Vessa::SceneObject& parent, std::string name)
    {
        Vessa::SceneObject& widget = parent.CreateChild(std::move(name));
        widget.AddComponent<Vessa::RectTransform>();
        return widget;
    }

    /// On an object named after its class. One that is not active gets no creation hook until it is presented.
    template <class Screen>
    Vessa::Ref<Screen> Add(bool active = true)
    {
        Vessa::SceneObject& object = AddWidget(Root, Vessa::TypeOf<Screen>().Name());
        object.SetActive(active);
        if constexpr (std::derived_from<Screen, Quor::CoreMasterScreen>)
            AddWidget(object, "ContentContainer");
        return object.AddComponent<Screen>();
    }

    /// Steps frames until the manager has installed style rules. They are read on other threads, so each frame first
    /// lets those finish. The manager must have had its first frame, and its folder must hold an index.
    void RunUntilStyled()
    {
        const bool styled = RunUntil(
            [this]
            {
                Threads().WaitUntilIdle();
                return Manager->Styles && Manager->Styles->HasInstalledRules();
            });
        EXPECT_TRUE(styled) << "The style rules never arrived";
    }

    /// What Recording screens have noted since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(Get<ScreenJournal>().Entries, {}); }
};

} // namespace Testing
