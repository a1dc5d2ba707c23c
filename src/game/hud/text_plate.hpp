// Keeps the image on its object behind a line of text: as long as the line, and fading with it.
#pragma once

#include "engine/scene/component.hpp"
#include "game/verdalis.hpp"

namespace Vessa
{
class TextGraphic;
}

namespace Verdalis
{

class TextPlate : public Component
{
public:
    Ref<TextGraphic> Line;
    /// Canvas units beyond each end of the line.
    float Margin = 24;

    void OnLateTick() override;

    static void Describe(Type<TextPlate>& type);

private:
    std::string measuredText;
    float measuredBox = 0;
    float measuredLength = 0;
};

} // namespace Verdalis
