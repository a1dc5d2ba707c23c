// The base of the controls: it can be hovered, pressed and given the key focus, and shows which. It only looks larger
// or darker meanwhile; its transform and its graphics' colours stay free for styles and tweens.
#pragma once

#include "engine/widgets/pointer_handler.hpp"
#include "engine/widgets/widget.hpp"

namespace Vessa
{

class Sprite;

class Selectable : public Widget, public PointerHandler
{
public:
    /// False greys it out.
    bool Interactable = true;

    /// False leaves it to pointers, as a button of the HUD must be, where arrows and Space belong to the hero.
    bool Focusable = true;

    /// The focus starts here rather than on the first control that keys can reach.
    bool FocusFirst = false;

    /// Drawn around it while it has the focus and keys are in use; the canvas's own if there is none.
    std::shared_ptr<Sprite> FocusRing;
    float FocusRingMargin = 10;

    float HighlightScale = 1.05f;
    float PressedScale = 0.95f;
    Color HighlightTint{1, 0.98f, 0.9f};
    Color PressedTint{0.86f, 0.86f, 0.9f};
    Color DisabledTint{0.75f, 0.75f, 0.78f, 0.6f};

    /// The player has moved the focus to it, by key or by mouse.
    Event<> Focused;

    /// Whether it and every group above it are interactable.
    bool IsInteractable() const;

    bool HasFocus() const;

    /// Gives it the focus, for as long as keys can reach it.
    void Focus();

    /// Shows that it has been pressed, however briefly, and tells the world of it.
    void AnnouncePress();

    /// Enter or Space, while it has the focus.
    virtual void OnSubmit() {}

    /// An arrow key, while it has the focus. True keeps the focus from moving.
    virtual bool OnArrow(Vector2 /*direction*/) { return false; }

    /// What the focus ring goes around.
    virtual const SceneObject& FocusRingTarget() const { return GetObject(); }

    void OnDeactivate() override;
    void OnLateTick() override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void Influence(Placement& placement) const override;

    static void Describe(Type<Selectable>& type);

private:
    friend class FocusNavigator;

    int pointersOver = 0;
    int pointersDown = 0;
    /// How far each look has faded in, from 0 to 1.
    float highlight = 0;
    float press = 0;
    /// Greater for the control that was given the focus later; 0 when it has not been since its activation.
    std::uint64_t focusTurn = 0;
};

} // namespace Vessa
