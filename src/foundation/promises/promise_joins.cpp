/*
 * Builds one promise out of many. Most joins hang callbacks on their inputs that share one Join,
 * and each adds only an onValue function, which resolves the result at once or counts inputs
 * through Finish until the last value is in. Several callbacks may try to settle the same result,
 * so they go through TrySettle. FirstOrDefault needs no callbacks and returns a settled promise,
 * while a sequence starts each factory only after the step before it has resolved.
 */
#include "foundation/promises/promise_joins.hpp"

#include "engine/core/exceptions.hpp"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <utility>

namespace Quor::PromiseJoins
{
namespace
{

using Pointer = PromiseCore::Pointer;

// With inputs at 0.2 and 0.6, Average reports 0.4 and Greatest 0.6; None does not even subscribe
// to the inputs' progress.
enum class JoinedProgress
{
    None,
    Average,
    Greatest,
};

/// What the callbacks of one join share. The first rejection of an input rejects the result; what a value does to it
/// is up to each join. The lock is never held while the result's handlers, or a condition, run.
class Join
{
public:
    using OnValue = std::function<void(Join&, std::size_t index, const std::shared_ptr<const void>& value)>;

    static Pointer Start(const Inputs& inputs, Pointer result, JoinedProgress rule, OnValue onValue)
    {
        // Only the callbacks below own the join once this returns. The result is copied in,
        // because it is still needed for the return.
        const auto join = std::make_shared<Join>(inputs.size(), result, rule, std::move(onValue));
        for (std::size_t i = 0; i < inputs.size(); ++i)
        {
            if (rule != JoinedProgress::None)
                inputs[i]->Progress([join, i](float progress) { join->OnProgress(i, progress); });
            inputs[i]->Observe([join, i](const PromiseOutcome& outcome) { join->OnSettled(i, outcome); });
        }
        return result;
    }

    Join(std::size_t count, Pointer result, JoinedProgress rule, OnValue onValue)
        : result(std::move(result)), rule(rule), onValue(std::move(onValue)), progress(count), remainingCount(count)
    {
    }

    void Resolve(std::shared_ptr<const void> value) { result->TrySettle(PromiseOutcome::Of(std::move(value))); }

    /// Counts an input as done, after letting it add to the values. The last one to be done receives them all.
    template <class Collect>
    std::optional<Values> Finish(Collect collect)
    {
        // One lock covers collecting and counting, so whoever brings the count to zero sees what
        // all the others added. With three inputs the count goes 2, 1, 0 and only the third call
        // gets the values. A rejected input never comes here, which keeps the count above zero for
        // good.
        const std::lock_guard lock(mutex);
        collect(values);
        return --remainingCount == 0 ? std::optional(std::move(values)) : std::nullopt;
    }

private:
    // Returns the joined figure instead of reporting it, so that OnProgress can report after the
    // lock is released. The list is never empty, since every join deals with empty inputs before
    // Start: 1, 0.5 and 0 average to 0.5.
    float Record(std::size_t index, float value)
    {
        const std::lock_guard lock(mutex);
        progress[index] = value;
        if (rule == JoinedProgress::Greatest)
            return *std::ranges::max_element(progress);
        return std::accumulate(progress.begin(), progress.end(), 0.0f) / static_cast<float>(progress.size());
    }

    void OnProgress(std::size_t index, float value) { result->TryReportProgress(Record(index, value)); }

    void OnSettled(std::size_t index, const PromiseOutcome& outcome)
    {
        if (!outcome.IsResolved)
        {
            result->TrySettle(outcome);
            return;
        }
        {
            const std::lock_guard lock(mutex);
            // An input may resolve without ever reporting 1. This reports nothing itself, but
            // later averages count the input as complete.
            progress[index] = 1;
        }
        try
        {
            onValue(*this, index, outcome.Value);
        }
        catch (...)
        {
            // A condition or gather function that throws rejects the result.
            result->TrySettle(PromiseOutcome::Failure(std::current_exception()));
        }
    }

    const Pointer result;
    const JoinedProgress rule;
    const OnValue onValue;

    // Guards the three fields below; the constant ones above are read without it.
    std::mutex mutex;
    std::vector<float> progress;
    Values values;
    std::size_t remainingCount;
};

/// Runs the factories in a loop rather than as a chain, so that any number of steps that finish at once fit the stack.
class SequenceRun : public std::enable_shared_from_this<SequenceRun>
{
public:
    SequenceRun(std::vector<std::function<Pointer()>> factories, Pointer result)
        : factories(std::move(factories)), result(std::move(result))
    {
    }

    // Passes over steps that have already resolved and leaves at the first that has not; the
    // callback from Await then enters again at the next index. If step 0 is resolved and step 1
    // pending, this call ends at 1 and a later one starts from 2. With no factories the result
    // resolves at once.
    void RunFrom(std::size_t first)
    {
        for (std::size_t index = first; index < factories.size(); ++index)
        {
            Report(index, 0);
            const Pointer step = StartStep(index);
            // A rejected step goes to Await as well, whose callback hands the rejection to the
            // result and starts nothing further.
            if (const PromiseOutcome* outcome = step->Outcome(); !outcome || !outcome->IsResolved)
            {
                Await(*step, index);
                return;
            }
        }
        result->TrySettle({});
    }

private:
    Pointer StartStep(std::size_t index)
    {
        try
        {
            // A factory often holds the promise that it returns, which is about to hold this run: let go of it.
            return std::exchange(factories[index], nullptr)();
        }
        catch (...)
        {
            // A factory that throws, or an empty one, becomes a rejected step, so that RunFrom
            // needs no path of its own for it.
            Pointer failed = PromiseCore::Create(PromiseKind::Plain);
            failed->Settle(PromiseOutcome::Failure(std::current_exception()));
            return failed;
        }
    }

    void Await(PromiseCore& step, std::size_t index)
    {
        // Both callbacks share ownership of the run, which nothing else keeps alive while a step
        // is pending.
        step.Progress([self = shared_from_this(), index](float progress) { self->Report(index, progress); });
        step.Observe(
            [self = shared_from_this(), index](const PromiseOutcome& outcome)
            {
                if (outcome.IsResolved)
                    self->RunFrom(index + 1);
                else
                    self->result->TrySettle(outcome);
            });
    }

    void Report(std::size_t index, float progress)
    {
        // Each step is an equal share of the whole: of four steps, the one at index 2 when half
        // done gives (2 + 0.5) / 4 = 0.625.
        result->TryReportProgress((static_cast<float>(index) + progress) / static_cast<float>(factories.size()));
    }

    std::vector<std::function<Pointer()>> factories;
    const Pointer result;
};

Pointer AlreadyResolved(PromiseKind kind, std::shared_ptr<const void> value)
{
    Pointer promise = PromiseCore::Create(kind);
    promise->Settle(PromiseOutcome::Of(std::move(value)));
    return promise;
}

// Without inputs no callback would ever settle a race, and its result would stay pending.
void RequireInputs(const Inputs& inputs)
{
    if (inputs.empty())
        throw InvalidOperationException("At least 1 input promise must be provided for Race");
}

Pointer CollectInOrder(const Inputs& inputs, Gather gather, std::string_view name, JoinedProgress rule)
{
    const PromiseKind kind = gather ? PromiseKind::Typed : PromiseKind::Plain;
    if (inputs.empty())
        return AlreadyResolved(kind, gather ? gather({}) : nullptr);

    // The count is captured because the callback may run after the caller's inputs are gone.
    const auto onValue = [gather, count = inputs.size()](Join& join, std::size_t index, const auto& value)
    {
        const auto all = join.Finish(
            [&](Values& values)
            {
                // The first value to arrive makes all the slots, and the index picks the right
                // one, so the order is that of the inputs, whichever settles first.
                values.resize(count);
                values[index] = value;
            });
        if (all)
            join.Resolve(gather ? gather(*all) : nullptr);
    };
    return Join::Start(inputs, PromiseCore::Create(kind, name), rule, onValue);
}

} // namespace

Pointer All(const Inputs& inputs, Gather gather)
{
    return CollectInOrder(inputs, gather, "All", JoinedProgress::Average);
}

Pointer Zip(const Inputs& inputs, Gather gather)
{
    return CollectInOrder(inputs, gather, {}, JoinedProgress::None);
}

Pointer Race(const Inputs& inputs, PromiseKind kind)
{
    RequireInputs(inputs);
    // The first value wins and is passed on as it is; nothing is counted.
    return Join::Start(inputs, PromiseCore::Create(kind, "Race"), JoinedProgress::Greatest,
                       [](Join& join, std::size_t, const auto& value) { join.Resolve(value); });
}

Pointer Any(const Inputs& inputs, Condition condition)
{
    if (inputs.empty())
        return AlreadyResolved(PromiseKind::Typed, std::make_shared<bool>(false));

    const auto onValue = [condition = std::move(condition)](Join& join, std::size_t, const auto& value)
    {
        // A match must resolve the result before it is counted. Otherwise another thread could
        // finish the count and settle on false first. The false that the last input offers after a
        // match comes too late to matter.
        if (condition(value.get()))
            join.Resolve(std::make_shared<bool>(true));
        if (join.Finish([](Values&) {}))
            join.Resolve(std::make_shared<bool>(false));
    };
    return Join::Start(inputs, PromiseCore::Create(PromiseKind::Typed, "Any"), JoinedProgress::Average, onValue);
}

Pointer Where(const Inputs& inputs, Condition condition, Gather gather)
{
    if (inputs.empty())
        return AlreadyResolved(PromiseKind::Typed, gather({}));

    const auto onValue = [condition = std::move(condition), gather](Join& join, std::size_t, const auto& value)
    {
        // The condition runs before Finish, which holds the lock while it collects. Inputs that do
        // not match are counted too, or the join would never end.
        const bool matches = condition(value.get());
        const auto all = join.Finish(
            [&](Values& values)
            {
                if (matches)
                    values.push_back(value);
            });
        if (all)
            join.Resolve(gather(*all));
    };
    return Join::Start(inputs, PromiseCore::Create(PromiseKind::Typed, "Where"), JoinedProgress::Average, onValue);
}

Pointer FirstOrDefault(const Inputs& inputs, const Condition& condition, std::shared_ptr<const void> defaultValue,
                       bool stopOnException)
{
    RequireInputs(inputs);

    // Nothing for a value that the condition turns down.
    const auto test = [&](const PromiseOutcome& outcome) -> std::optional<PromiseOutcome>
    {
        try
        {
            return !outcome.IsResolved || condition(outcome.Value.get()) ? std::optional(outcome) : std::nullopt;
        }
        catch (...)
        {
            return PromiseOutcome::Failure(std::current_exception());
        }
    };

    Pointer result = PromiseCore::Create(PromiseKind::Typed, "FirstOrDefault");
    for (const Pointer& input : inputs)
    {
        const PromiseOutcome* outcome = input->Outcome();
        const auto found = outcome ? test(*outcome) : std::nullopt;
        // A rejected input or a throwing condition ends the search only with stopOnException;
        // otherwise the next input gets its turn.
        if (found && (found->IsResolved || stopOnException))
        {
            result->TrySettle(*found);
            return result;
        }
    }
    const auto fallback = PromiseOutcome::Of(std::move(defaultValue));
    // The default is put to the condition too, but only an exception changes anything: a default
    // that is turned down is still the result.
    result->Settle(test(fallback).value_or(fallback));
    return result;
}

Pointer Sequence(std::vector<std::function<Pointer()>> factories)
{
    Pointer result = PromiseCore::Create(PromiseKind::Plain);
    std::make_shared<SequenceRun>(std::move(factories), result)->RunFrom(0);
    return result;
}

} // namespace Quor::PromiseJoins
