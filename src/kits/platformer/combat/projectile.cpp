/*
 * Moves a shot level through the world, one stretch for each fixed step. Advance cuts the stretch
 * at the nearest wall, then at the nearest target before it, moves there, and ends the shot if
 * anything stopped it or its flight is over. Launch must come before the first Advance, since it
 * sets the direction and the damage.
 */
#include "kits/platformer/combat/projectile.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics_2d.hpp"
#include "kits/platformer/combat/health.hpp"
#include "kits/platformer/level/level_manager.hpp"

#include <algorithm>

namespace Kits
{

void Projectile::Launch(int newDirection, int newDamage)
{
    direction = newDirection < 0 ? -1 : 1;
    damage = newDamage;
    // Taking the absolute value first makes the sign depend on the direction alone, even if the
    // template was already mirrored.
    const Vector3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({std::abs(scale.x) * direction, scale.y, scale.z});
}

void Projectile::OnFixedTick()
{
    Advance(Speed * GetClock().DeltaTime());
}

void Projectile::Advance(float distance)
{
    const Physics2D& physics = GetWorld().Get<Physics2D>();
    const Vector3 from = GetTransform().Position();
    const auto wall = physics.Raycast(from.XY(), {direction, 0}, distance, WallLayers);
    const float free = wall ? wall->Distance : distance;

    // The box at the start and the box at the end of the free way are enclosed in one, so a fast
    // shot cannot skip a thin target. Targets beyond the wall's distance are mostly left out this
    // way.
    const Rect box = Rect::Around(from.XY(), {2 * Radius, 2 * Radius});
    Ref<Health> target;
    float way = free;
    for (const auto& collider : physics.OverlapBox(Enclosing(box, Shifted(box, {direction * free, 0})), TargetLayers))
    {
        const Rect body = collider->WorldBox();
        // The gap lies between the facing edges: flying right from x 2 with a radius of 0.2, a
        // body that begins at x 3 is 0.8 away. One that overlaps already gives 0 rather than a
        // step backwards.
        const float gap = std::max(direction > 0 ? body.x - box.Max().x : box.x - body.Max().x, 0.0f);
        // The first target is taken even if its gap equals the whole free way; later ones must be
        // nearer.
        if (const Ref<Health> health = collider->GetComponent<Health>(); health && (!target || gap < way))
        {
            target = health;
            way = gap;
        }
    }

    GetTransform().MoveInStep(from + Vector3(direction * way, 0));
    flown += way;
    // The shot is spent even if the target refuses the damage.
    if (target)
        target->Damage(damage);
    if (target || wall || flown >= Range || HasLeftRoom())
    {
        Burst.Play(*this);
        GetObject().SetActive(false);
        GetObject().Destroy();
    }
}

bool Projectile::HasLeftRoom() const
{
    const Ref<LevelManager> level = LevelManager::Instance(GetWorld());
    const Ref<Room> room = level ? level->CurrentRoom() : nullptr;
    // Without a current room there is no border to cross, and only the range, walls and targets
    // end the flight.
    if (!room)
        return false;
    const float x = GetTransform().Position().x;
    return x < room->WorldArea().x || x > room->WorldArea().Max().x;
}

void Projectile::Describe(Type<Projectile>& type)
{
    type.Base<Component>()
        .Field("Speed", &Projectile::Speed)
        .Field("Range", &Projectile::Range)
        .Field("Radius", &Projectile::Radius)
        .Field("TargetLayers", &Projectile::TargetLayers)
        .Field("WallLayers", &Projectile::WallLayers)
        .Field("Burst", &Projectile::Burst);
}

} // namespace Kits
