// A sprite in a rectangle, or without a sprite the rectangle in plain colour.
#pragma once

#include "engine/widgets/graphic.hpp"

namespace Vessa
{

class Sprite;

enum class ImageFit
{
    /// Takes the rectangle's shape. A sprite with a border keeps its corners and stretches the rest.
    Stretch,
    /// Keeps the sprite's shape, as large as fits inside.
    Contain,
    /// Keeps the sprite's shape, as small as leaves nothing bare. What sticks out is drawn too.
    Cover,
};

void Describe(Type<ImageFit>& type);

class Image : public Graphic
{
public:
    std::shared_ptr<Vessa::Sprite> Sprite;
    ImageFit Fit = ImageFit::Stretch;

    /// Canvas units to one pixel of the sprite's border.
    float BorderScale = 1;

    void Draw(DrawList& list, const Placement& placement) const override;

    static void Describe(Type<Image>& type);
};

} // namespace Vessa
