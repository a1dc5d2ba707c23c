// A world with a canvas of 1280 by 720 pixels, and a short way to put widgets on it.
#pragma once

#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"
#include "tests/support/test_input.hpp"

#include <gmock/gmock.h>

namespace Testing
{

struct WidgetFixture : testing::Test
{
    explicit WidgetFixture(const TestWorldOptions& options = {}) : world(options) {}

    /// The box is counted from the parent's bottom left corner.
    template <class... Components>
    static Vessa::SceneObject& Add(Vessa::SceneObject& parent, std::string name, Vessa::Rect box)
    {
        Vessa::SceneObject& object = parent.CreateChild(std::move(name));
        const auto transform = object.AddComponent<Vessa::RectTransform>();
        transform->SetAnchors({}, {});
        transform->SetAnchoredPosition(box.Center());
        transform->SetSizeDelta(box.Size());
        (object.AddComponent<Components>(), ...);
        return object;
    }

    /// Its clicks are noted by its name.
    Vessa::Button& AddButton(Vessa::SceneObject& parent, const std::string& name, Vessa::Rect box)
    {
        Vessa::Button& button = *Add<Vessa::Image>(parent, name, box).AddComponent<Vessa::Button>();
        button.Clicked.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    static constexpr Vessa::Rect WholeScreen{0, 0, 1280, 720};

    std::vector<std::string> clicks;
    TestWorld world;
    TestInput player{world};
    Vessa::SceneObject& canvas = world.Spawn<Vessa::Canvas>("Canvas")->GetObject();
};

} // namespace Testing
