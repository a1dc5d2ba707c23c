// A pool of any poolable objects, which a factory makes.
#pragma once

#include "engine/core/exceptions.hpp"
#include "kernel/pooling/pool.hpp"

#include <algorithm>

namespace Quor::Pooling
{

// Keeps all members in one list and tells the idle ones by IsActive() alone, so a member goes back
// to the pool by being deactivated. NextInstance() takes the first idle member and turns to the
// factory only when there is none; members made elsewhere come in through Register().
template <std::derived_from<IPoolable> T>
class ListPool : public IPoolOf<T>
{
public:
    using Member = PoolHandle<T>;
    using Factory = std::function<Member()>;

    ListPool() = default;
    explicit ListPool(std::string name, Factory factory = {}) : name(std::move(name)), factory(std::move(factory)) {}
    explicit ListPool(int initialCapacity) : ListPool(Factory(), initialCapacity) {}
    explicit ListPool(Factory factoryFunc, int initialCapacity = 0) : factory(std::move(factoryFunc))
    {
        // Only reserves room and makes no member. A negative capacity counts as 0, since the cast
        // would turn it into a huge size.
        objects.reserve(static_cast<std::size_t>(std::max(initialCapacity, 0)));
    }

    const std::string& Name() const override { return name; }

    int Count() const override
    {
        return static_cast<int>(std::ranges::count_if(objects, [](const Member& member) { return bool(member); }));
    }

    /// Throws InvalidOperationException when a new member is needed and the factory is missing or makes none.
    Member NextInstance() override
    {
        std::erase_if(objects, [](const Member& member) { return !member; });
        // The handles can be followed unchecked, because the empty ones have just been removed.
        const auto idle = std::ranges::find_if(objects, [](const Member& member) { return !member->IsActive(); });
        if (idle != objects.end())
        {
            // A copy of the handle, which stays valid even if a hook changes the list and so
            // invalidates `idle`.
            const Member member = *idle;
            member->SetIsActive(true);
            member->OnRecycled();
            return member;
        }

        const Member member = factory ? factory() : nullptr;
        if (!member)
            throw InvalidOperationException("The pool '" + name + "' has no idle member and cannot make one");
        member->OnInstantiated();
        if (!member->IsActive())
            member->SetIsActive(true);
        // Joins the list last, so a member whose hook throws is not kept.
        objects.push_back(member);
        return member;
    }

    /// False for what is a member already.
    bool Register(const Member& poolable) override
    {
        if (!poolable || Contains(poolable))
            return false;
        objects.push_back(poolable);
        return true;
    }

    // Works on a copy of the argument, which may refer to an element of `objects` that std::erase
    // overwrites while it is still comparing.
    void Unregister(const Member& poolable) override { std::erase(objects, Member(poolable)); }

    bool Contains(const Member& poolable) const override
    {
        return poolable && std::find(objects.begin(), objects.end(), poolable) != objects.end();
    }

    /// Destroys the members' scene objects directly, not through DestroySafely.
    void Clear() override
    {
        // The list is emptied before the first member is destroyed, so one that unregisters itself
        // as it goes does not disturb the loop.
        for (const Member& member : std::exchange(objects, {}))
        {
            if (member && member->gameObject())
                DestroyMember(*member->gameObject());
        }
    }

private:
    std::string name;
    Factory factory;
    std::vector<Member> objects;
};

} // namespace Quor::Pooling
