// Places parts of a canvas anew while the canvas is taller than wide, and puts them back when it is wide again: what
// lies side by side on a wide screen is stacked on a narrow one. A value left out keeps the part's own. When the
// canvas changes shape, it also arranges those below it that are hidden, so that a panel opens in the right shape.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

#include <limits>

namespace Verdalis
{

struct TallPlace
{
    static constexpr float Kept = std::numeric_limits<float>::quiet_NaN();

    /// Below the arrangement's `Within`.
    std::string Path;
    Vector2 AnchorMin{Kept, Kept};
    Vector2 AnchorMax{Kept, Kept};
    Vector2 Pivot{Kept, Kept};
    Vector2 AnchoredPosition{Kept, Kept};
    Vector2 SizeDelta{Kept, Kept};

    static void Describe(Type<TallPlace>& type);
};

class TallArrangement : public CoreBaseBehaviour
{
public:
    /// Whose parts the places name; its own object when left empty.
    Ref<SceneObject> Within;
    std::vector<TallPlace> Places;

    bool IsTall() const { return isTall; }

    void OnLateTick() override;

    static void Describe(Type<TallArrangement>& type);

private:
    struct Part
    {
        Ref<Vessa::RectTransform> Area;
        TallPlace Tall;
        TallPlace Wide;
    };

    /// Learns the parts and their own places the first time, while they are still in them.
    void Apply(bool tall);
    bool IsOnTallCanvas();

    std::vector<Part> parts;
    /// The size of the canvas that it lies on, found once.
    Ref<Vessa::RectTransform> canvasArea;
    bool isTall = false;
    bool isKnown = false;
};

} // namespace Verdalis
