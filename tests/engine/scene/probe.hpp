// A component that writes down its hooks, and lets a test act inside them.
#pragma once

#include "tests/support/test_world.hpp"

#include <map>

namespace Testing
{

/// What the probes of one world have seen, as "Object.Hook".
struct Journal
{
    std::vector<std::string> Entries;
    std::map<std::string, std::function<void(Vessa::Component&)>> Reactions;

    std::vector<std::string> Take() { return std::exchange(Entries, {}); }
};

class Probe : public Vessa::Component
{
public:
    void OnCreate() override { Note("Create"); }
    void OnActivate() override { Note("Activate"); }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnBegin() override { Note("Begin"); }
    void OnFixedTick() override { Note("Fixed"); }
    void OnTick() override { Note("Tick"); }
    void OnLateTick() override { Note("Late"); }
    void OnQuit() override { Note("Quit"); }
    void OnTeardown() override { Note("Teardown"); }
    void Ring() { Note("Ring"); }

    static void Describe(Vessa::Type<Probe>& type) { type.Base<Component>().Method("Ring", &Probe::Ring); }

private:
    void Note(const std::string& hook)
    {
        Journal& journal = GetWorld().Get<Journal>();
        const std::string entry = journal.Entries.emplace_back(Name() + "." + hook);
        if (const auto reaction = journal.Reactions.extract(entry))
            reaction.mapped()(*this);
    }
};

struct EarlyProbe : Probe
{
    static void Describe(Vessa::Type<EarlyProbe>& type) { type.Base<Probe>().Attribute(Vessa::ExecutionOrder{-10}); }
};

/// A world that knows the probes.
struct ProbeWorld : TestWorld
{
    ProbeWorld() : TestWorld({.Types = [](Vessa::TypeRegistry& types) { types.Add<Probe, EarlyProbe>(); }}) {}

    Journal& Seen = Get<Journal>();
};

} // namespace Testing
