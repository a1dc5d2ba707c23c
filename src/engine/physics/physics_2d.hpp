// The world's enabled colliders: it answers questions about them, and reports their contacts after each fixed step.
//
// The components of both objects hear of a contact, once for each pair of colliders. In one step all exits come before
// all entries, and pairs go by the age of their colliders. A collider that is disabled or destroyed ends its contacts
// at once.
#pragma once

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/overlap_finder.hpp"

namespace Vessa
{

class Physics2D
{
public:
    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // These three pass over triggers.

    /// Appends the solid geometry that reaches into the area.
    void CollectSolids(const Rect& area, LayerMask layers, std::vector<Solid>& solids) const;
    std::vector<Ref<Collider2D>> OverlapBox(const Rect& box, LayerMask layers) const;
    std::optional<RayHit> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) const;

private:
    friend class Collider2D;

    enum class Stage
    {
        /// Found in this step; nobody has heard of it yet.
        Found,
        Entering,
        /// One of the colliders went while the entry was being reported.
        CutShort,
        Touching,
        Parted,
        /// Its colliders may be gone.
        Over,
    };

    struct Contact
    {
        std::pair<std::int64_t, std::int64_t> Ids;
        Collider2D* First;
        Collider2D* Second;
        Stage At;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    void Step();
    void FindContacts();
    void Begin(Contact& contact);
    void End(Contact& contact);

    World& world;
    std::uint64_t stepListener;
    /// Both oldest first.
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts;

    OverlapFinder finder;
    std::vector<Rect> boxes;
    std::vector<Contact> earlierContacts;
};

} // namespace Vessa
