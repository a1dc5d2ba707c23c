// A solid box that moves along a path and carries whoever stands on it: a ferry, a gate or an elevator. Its object is
// on the ground layer and has a BoxCollider2D.
#pragma once

#include "kits/tools/feedback.hpp"
#include "kits/tools/path_movement.hpp"

#include <optional>

namespace Vessa
{
class BoxCollider2D;
}

namespace Kits
{

class MovingPlatform : public PathMovement
{
public:
    /// It stands still until it is authorised.
    bool WaitsForAuthorization = false;
    /// The player authorises it by standing anywhere on it for a moment, unless it has just brought him, or at once
    /// by pressing interact, up or down on it.
    bool StartsWhenRidden = false;
    Feedback Started;
    Feedback Arrived;

    void AuthorizeMovement();
    void ForbidMovement() { authorized = false; }
    bool IsAuthorized() const { return authorized; }

    /// Whether the end of its path that is nearer to that point of the world is also the one nearer to the platform.
    bool IsAtEndNear(Vector2 point) const;

    void OnCreate() override;
    void OnFixedTick() override;
    void OnDeactivate() override;

    static void Describe(Type<MovingPlatform>& type);

protected:
    bool CanMove() const override { return authorized && !drawingAboard; }
    void OnEndReached() override;

private:
    bool CarriesPlayer() const;
    bool IsSentByPlayer() const;
    /// Brings a rider who stands on one of its ends, partly on the ground beside it, wholly onto it.
    void DrawRiderAboard();
    void WatchForRider();
    /// Units along its points, from the first to the last.
    float PathLength() const;

    Ref<BoxCollider2D> box;
    bool authorized = false;
    /// It has been started by a rider who is not yet wholly on it, and waits until he is.
    bool drawingAboard = false;
    /// Seconds that the player has stood on it while it stood still.
    float ridden = 0;
    /// Where it was when the player came aboard, or set out with him.
    std::optional<Vector2> boardedAt;
};

} // namespace Kits
