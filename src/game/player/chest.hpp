// A chest, out of which an upgrade rises when the player opens it. Until then the upgrade is shrunk to nothing.
#pragma once

#include "game/rooms/base_interactable.hpp"
#include "kits/tools/feedback.hpp"

namespace Vessa
{
class BoxCollider2D;
class Image;
class Sprite;
class SpriteRenderer;
} // namespace Vessa

namespace Kits
{
class PathMovement;
}

namespace Verdalis
{

class BaseUpgrade;
class ChestDataManager;

struct ChestData
{
    int ChestID = 0;
    bool Opened = false;

    static void Describe(Type<ChestData>& type);
};

class Chest : public BaseInteractable
{
public:
    /// In seconds.
    static constexpr float ANIMATION_TIME = 0.5f;
    static constexpr Vector3 MOVE_BY{0, 3, 0};

    Verdalis::ChestData ChestData;
    Feedback Opening;

    /// Opens it, unless it is open.
    void Interact() override;
    /// For a chest that was saved open. An upgrade that was left behind floats above it again.
    void SetCollectedState();

    void OnCreate() override;
    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;

    static void Describe(Type<Chest>& type);

private:
    void Open();
    void SetUpgradeFree(bool free);

    Ref<ChestDataManager> chestDataManager;
    Ref<BaseUpgrade> containedUpgrade;
    std::shared_ptr<Sprite> openSprite;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> promptImage;
    Ref<BoxCollider2D> containedItemCollider;
    Ref<PathMovement> itemMovementAnimatinon;
    Vector3 upgradeScale;
};

} // namespace Verdalis
