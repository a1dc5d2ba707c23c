/*
 * Keeps a world's enabled colliders in order of age, answers box and ray questions by going
 * through that list, and turns trigger overlaps into enter and exit calls. In the Contacts phase,
 * Step has FindContacts compare the pairs that overlap now with those of the step before, then
 * ends what has parted and begins what is new. Hooks run in the middle of this and may disable
 * colliders, which comes back in through Remove. Each contact therefore carries a stage that tells
 * the loops what is left to report.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

/// Keeps the search area of an endless ray finite.
constexpr float LongestRay = 4096;

bool IsSolidOn(const Collider2D& collider, LayerMask layers)
{
    return !collider.IsTrigger && layers.Contains(collider.GetObject().Layer());
}

// At least one side must be a trigger, so two solid colliders never report each other. Both masks
// must agree: when only one of them accepts the other's layer, there is no contact.
bool CanTouch(const Collider2D& one, const Collider2D& other)
{
    return (one.IsTrigger || other.IsTrigger) && &one.GetObject() != &other.GetObject() &&
           one.ContactLayers.Contains(other.GetObject().Layer()) &&
           other.ContactLayers.Contains(one.GetObject().Layer());
}

/// A copy of the list, since a hook may add and remove components. Their memory lasts until the end of the frame.
std::vector<Component*> ComponentsBeside(const Collider2D& collider)
{
    std::vector<Component*> components;
    components.reserve(collider.GetObject().Components().size());
    for (const auto& component : collider.GetObject().Components())
        components.push_back(component.get());
    return components;
}

void ReportEnter(const Collider2D& own, Collider2D& other)
{
    for (Component* component : ComponentsBeside(own))
    {
        if (component->IsActiveAndEnabled())
            Log::Guard([&] { component->OnContactEnter(other); });
    }
}

// An object that has just been deactivated hears of it too, or it would wake up believing in the contact.
void ReportExit(const Collider2D& own, Collider2D& other)
{
    for (Component* component : ComponentsBeside(own))
    {
        if (component->IsAlive() && component->IsCreated() && component->Enabled())
            Log::Guard([&] { component->OnContactExit(other); });
    }
}

} // namespace

Physics2D::Physics2D(World& world)
    : world(world), stepListener(world.Phase(FramePhase::Contacts).Add([this] { Step(); }))
{
}

Physics2D::~Physics2D()
{
    world.Phase(FramePhase::Contacts).Remove(stepListener);
}

void Physics2D::CollectSolids(const Rect& area, LayerMask layers, std::vector<Solid>& solids) const
{
    for (Collider2D* collider : colliders)
    {
        if (IsSolidOn(*collider, layers))
            collider->CollectSolids(area, solids);
    }
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBox(const Rect& box, LayerMask layers) const
{
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : colliders)
    {
        if (IsSolidOn(*collider, layers) && collider->Overlaps(box))
            found.emplace_back(collider);
    }
    return found;
}

std::optional<RayHit> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) const
{
    // An endless ray is searched for 4096 units. A level one gives a rectangle without height, to
    // which the margin adds some.
    const Vector2 end = origin + direction.Normalized() * std::min(distance, LongestRay);
    std::vector<Solid> solids;
    CollectSolids(Grown(Enclosing({origin.x, origin.y}, {end.x, end.y}), TouchTolerance), layers, solids);
    return Vessa::Raycast(solids, origin, direction, distance);
}

void Physics2D::Add(Collider2D& collider)
{
    // Inserted by id, not appended: with 3 and 8 in the list, a collider 5 that is enabled again
    // goes between them. FindContacts relies on this order.
    colliders.insert(std::ranges::upper_bound(colliders, collider.InstanceId(), {}, &Collider2D::InstanceId),
                     &collider);
}

void Physics2D::Remove(Collider2D& collider)
{
    std::erase(colliders, &collider);

    // Hooks change the stages of contacts, but only a step changes the list.
    const std::int64_t id = collider.InstanceId();
    for (Contact& contact : contacts)
    {
        if (contact.Ids.first != id && contact.Ids.second != id)
            continue;
        // Touching and parted pairs have heard of the entry, so they are owed the exit now. A pair
        // that is just entering is left for Begin to finish, and one that was only found is
        // dropped without a word.
        if (contact.At == Stage::Touching || contact.At == Stage::Parted)
            End(contact);
        else if (contact.At == Stage::Entering)
            contact.At = Stage::CutShort;
        else if (contact.At == Stage::Found)
            contact.At = Stage::Over;
    }
}

void Physics2D::Step()
{
    FindContacts();
    for (Contact& contact : contacts)
    {
        if (contact.At == Stage::Parted)
            End(contact);
    }
    for (Contact& contact : contacts)
    {
        if (contact.At == Stage::Found)
            Begin(contact);
    }
}

void Physics2D::FindContacts()
{
    boxes.clear();
    for (const Collider2D* collider : colliders)
        boxes.push_back(collider->WorldBox());

    earlierContacts.swap(contacts);
    contacts.clear();
    // Their pointers may be stale. With the entry gone, a pair that meets again counts as new.
    std::erase_if(earlierContacts, [](const Contact& contact) { return contact.At == Stage::Over; });

    // Both lists are in order, so one pass tells the new pairs from the lasting and the parted.
    auto earlier = earlierContacts.begin();
    // With (1, 2), (1, 5) and (3, 4) from the last step and only (1, 5) found now, (1, 2) is
    // parted first, (1, 5) lasts, and the closing call after the loop parts (3, 4).
    const auto partBefore = [&](std::pair<std::int64_t, std::int64_t> ids)
    {
        for (; earlier != earlierContacts.end() && earlier->Ids < ids; ++earlier)
            contacts.push_back({earlier->Ids, earlier->First, earlier->Second, Stage::Parted});
    };
    for (const auto [firstIndex, secondIndex] : finder.Find(boxes))
    {
        Collider2D& first = *colliders[firstIndex];
        Collider2D& second = *colliders[secondIndex];
        // The box of a tilemap also covers its open cells, so each collider is asked about the
        // other's box.
        if (!CanTouch(first, second) || !first.Overlaps(boxes[secondIndex]) || !second.Overlaps(boxes[firstIndex]))
            continue;

        const std::pair ids(first.InstanceId(), second.InstanceId());
        partBefore(ids);
        const bool lasts = earlier != earlierContacts.end() && earlier->Ids == ids;
        if (lasts)
            ++earlier;
        contacts.push_back({ids, &first, &second, lasts ? Stage::Touching : Stage::Found});
    }
    partBefore({INT64_MAX, INT64_MAX});
}

void Physics2D::Begin(Contact& contact)
{
    // Set before any hook runs, so that Remove marks the contact CutShort instead of reporting an
    // exit halfway. Both sides are told of the entry first, and of the exit after it.
    contact.At = Stage::Entering;
    ReportEnter(*contact.First, *contact.Second);
    ReportEnter(*contact.Second, *contact.First);
    if (contact.At == Stage::CutShort)
        End(contact);
    else
        contact.At = Stage::Touching;
}

void Physics2D::End(Contact& contact)
{
    // Set first, or a hook that removes one of the two colliders here would make Remove report the
    // exit again.
    contact.At = Stage::Over;
    ReportExit(*contact.First, *contact.Second);
    ReportExit(*contact.Second, *contact.First);
}

} // namespace Vessa
