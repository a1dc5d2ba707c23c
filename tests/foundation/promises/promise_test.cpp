/*
 * Checks the life of a single promise: how callbacks are attached and chained, how it settles, how
 * errors and progress travel, and when everything attached to it is freed. Callbacks run inside
 * the call that settles the promise, or at once if it is already settled, so the tests can read
 * results on the very next line. Some tests change static state, such as the tracking flag or the
 * list of listeners for unhandled errors, and must put it back before they end.
 */
#include "foundation/promises/promise.hpp"
#include "tests/foundation/promises/promise_probe.hpp"
#include "tests/support/test_world.hpp"

#include <gmock/gmock.h>

namespace Quor
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using namespace Testing;
using Exceptions::PromiseStateException;

// The return type of the callback picks the form: a plain value is wrapped, a promise is waited
// for, and void gives a promise without value.
TEST(Promise, ThenTakesItsFormFromTheCallback)
{
    const Promise<int> source;
    const Promise<std::string> inner;
    std::vector<float> progress;

    const IPromise<int> doubled = source.Then([](int value) { return value * 2; });
    const IPromise<std::string> converted = doubled.Then([&](int) { return inner; });
    const IPromise<> ended = converted.Then([](const std::string&) {});
    converted.Progress([&](float value) { progress.push_back(value); });

    source.Resolve(21);
    EXPECT_EQ(StateOf(doubled), "resolved 42");
    // The source has settled, but converted now follows inner, so everything behind it has to wait
    // for inner too.
    EXPECT_EQ(StateOf(ended), "pending");

    // Once converted follows inner, the progress of inner comes out of it as well.
    inner.ReportProgress(0.5f);
    inner.Resolve("egg");
    EXPECT_EQ(StateOf(converted), R"(resolved "egg")");
    EXPECT_EQ(StateOf(ended), "resolved");
    EXPECT_THAT(progress, ElementsAre(0.5f));
}

TEST(Promise, HandlersRunInOrderDepthFirstAndPastOneThatThrows)
{
    const Promise<> source;
    std::string order;
    const auto note = [&](char step) { return [&order, step] { order += step; }; };

    // The whole branch of one handler is finished before the next handler of the source runs, so b
    // comes before c.
    source.Then(note('a')).Then(note('b'));
    // The exception stays in its own branch: it rejects failed, skips x, and the handlers attached
    // after it still run.
    const auto failed = source.Then([] { throw Exception("broken"); }).Then(note('x'));
    // This attaches to the source while it is still calling its handlers. It counts as resolved by
    // then, so c is added immediately, ahead of d.
    source.Then([&] { source.Then(note('c')); }).Then(note('d'));
    source.Resolve();

    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(StateOf(failed), "rejected: broken");
}

// Recovering means that the derived promise resolves after the error has been heard. In the other
// forms the handler only listens and the rejection goes on.
TEST(Promise, OnlyThePlainThenOfAPromiseWithoutValueRecovers)
{
    const auto plain = Promise<>::Rejected(Failure("lost"));
    const auto typed = Promise<int>::Rejected(Failure("lost"));
    int heard = 0;
    const auto hear = [&](const std::exception_ptr&) { ++heard; };
    const auto next = [] { return Promise<>::Resolved(); };

    EXPECT_EQ(StateOf(plain.Then([] {}, hear)), "resolved");
    EXPECT_EQ(StateOf(typed.Then([](int) {}, hear)), "rejected: lost");
    EXPECT_EQ(StateOf(plain.Then(next, hear)), "rejected: lost");
    EXPECT_EQ(StateOf(typed.Then(next, hear)), "rejected: lost");
    EXPECT_EQ(StateOf(plain.Then(nullptr, hear)), "resolved");
    // The handler is called in each of the five cases, whether or not the rejection passes
    // further.
    EXPECT_EQ(heard, 5);

    // An empty callback object counts as no handler, so nothing recovers, unlike with the callable
    // above.
    EXPECT_EQ(StateOf(plain.Then([] {}, RejectCallback())), "rejected: lost");
    // If the reject handler returns a promise itself, that promise supplies the value, here 2.
    EXPECT_EQ(StateOf(plain.Then([] { return Promise<int>::Resolved(1); },
                                 [](const std::exception_ptr&) { return Promise<int>::Resolved(2); })),
              "resolved 2");
}

TEST(Promise, SettlingTwiceIsLoggedWithoutAValueAndThrownWithOne)
{
    TestWorld world;
    const Promise<> plain;
    // Reject is given the exception object itself here, where other tests hand it an
    // exception_ptr.
    plain.Reject(Exception("first"));
    plain.Resolve();
    EXPECT_EQ(StateOf(plain), "rejected: first");
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("Attempt to resolve a promise that is already in state: Rejected, a promise can "
                                      "only be resolved when it is still in state: Pending")));

    const Promise<int> typed;
    // The producer handle shares the state of typed, so what is settled through one is seen
    // through the other.
    const IPendingPromise<int> producer = typed;
    producer.Resolve(1);
    EXPECT_THROW(producer.Resolve(2), PromiseStateException);
    EXPECT_THAT(
        [&] { producer.Reject(Failure("late")); },
        ThrowsMessage<PromiseStateException>("Attempt to reject a promise that is already in state: Resolved, a "
                                             "promise can only be rejected when it is still in state: Pending"));
    EXPECT_EQ(StateOf(typed), "resolved 1");

    // Progress after settling throws for both kinds, even for the one without value, where a
    // second Resolve is merely logged.
    EXPECT_THROW(plain.ReportProgress(1), PromiseStateException);
    EXPECT_THROW(typed.ReportProgress(1), PromiseStateException);
}

TEST(Promise, CatchFinallyAndContinueWith)
{
    const auto good = Promise<int>::Resolved(7);
    const auto bad = Promise<int>::Rejected(Failure("lost"));
    const auto fallback = [](const std::exception_ptr&) { return -1; };

    EXPECT_EQ(StateOf(good.Catch(fallback)), "resolved 7");
    EXPECT_EQ(StateOf(bad.Catch(fallback)), "resolved -1");
    // A handler without a return value leaves nothing to resolve with, so the result is a promise
    // without value although bad is a Promise<int>.
    EXPECT_EQ(StateOf(bad.Catch([](const std::exception_ptr&) {})), "resolved");
    EXPECT_EQ(StateOf(bad.Catch([](const std::exception_ptr&) { throw Exception("worse"); })), "rejected: worse");

    int completed = 0;
    EXPECT_EQ(StateOf(good.Finally([&] { ++completed; })), "resolved 7");
    EXPECT_EQ(StateOf(bad.Finally([&] { ++completed; })), "rejected: lost");
    EXPECT_EQ(completed, 2);
    // An exception from the Finally callback takes the place of the original error "lost".
    EXPECT_EQ(StateOf(bad.Finally([] { throw Exception("worse"); })), "rejected: worse");

    // ContinueWith runs after success and failure alike, and only the promise it returns decides
    // the outcome.
    EXPECT_EQ(StateOf(bad.ContinueWith([] { return Promise<bool>::Resolved(true); })), "resolved true");
    EXPECT_EQ(StateOf(good.ContinueWith([] { return Promise<>::Rejected(Failure("next")); })), "rejected: next");
    // An empty handle has no promise behind it to wait for, so it must end as a rejection. The
    // exact message is left open.
    EXPECT_THAT(StateOf(good.Then([](int) { return IPromise<>(); })), StartsWith("rejected"));
}

TEST(Promise, ProgressPassesThroughCatchAndAFailingListenerRejectsItsSource)
{
    const Promise<int> source;
    std::vector<float> heard;
    // Nobody listens yet, and progress is not stored for later listeners, so 0.1 never shows up in
    // heard.
    source.ReportProgress(0.1f);
    source.Catch(Log::Exception).Progress([&](float value) { heard.push_back(value); });
    // Then starts a new piece of work and does not pass on the progress of its source. A -1 in
    // heard would show that it did.
    source.Then([](int) {}).Progress([&](float) { heard.push_back(-1); });
    source.ReportProgress(0.2f);
    EXPECT_THAT(heard, ElementsAre(0.2f));

    const Promise<> other;
    // The progress listener is the third argument. Its exception rejects the promise that
    // reported, and from there the derived one.
    const auto derived = other.Then([] {}, nullptr, [](float) { throw Exception("deaf"); });
    other.ReportProgress(0.5f);
    EXPECT_EQ(StateOf(other), "rejected: deaf");
    EXPECT_EQ(StateOf(derived), "rejected: deaf");
}

TEST(Promise, AResolverSettlesItOrRejectsItByThrowing)
{
    // The resolve callback is kept beyond the call of the resolver and must still settle the
    // promise when used later.
    Promise<int>::ResolveCallback later;
    const Promise<int> promise([&](auto resolve, auto) { later = resolve; });
    later(3);
    EXPECT_EQ(StateOf(promise), "resolved 3");

    EXPECT_EQ(StateOf(Promise<>([](auto, auto reject) { reject(Failure("no")); })), "rejected: no");
    EXPECT_EQ(StateOf(Promise<>([](auto, auto) { throw Exception("thrown"); })), "rejected: thrown");

    // The throw would normally reject the promise, but it is already resolved with 1. Rejecting a
    // settled promise with a value throws, and that exception leaves the constructor.
    const auto settleAndThrow = [](auto resolve, auto)
    {
        resolve(1);
        throw Exception("late");
    };
    EXPECT_THROW(Promise<int>{settleAndThrow}, PromiseStateException);
}

TEST(Promise, DoneReportsTheRejectionsThatAreLeft)
{
    std::vector<std::string> reports;
    // The event is static and the listener refers to a local vector, so it has to be removed
    // before the test returns.
    const ListenerId listener = Promise<>::UnhandledException.Add(
        [&](const IPromiseInfo& sender, const ExceptionEventArgs& arguments)
        { reports.push_back(sender.Name() + ": " + MessageOf(arguments.Exception)); });
    const auto handle = [](const std::exception_ptr&) {};

    // With a handler in Done, a rejected promise without value is not reported, whereas the one
    // with a value on the next line is reported all the same.
    Promise<>::Rejected(Failure("handled")).Done([] {}, handle);
    Promise<int>::Rejected(Failure("heard")).WithName("typed").Done([](int) {}, handle);
    // The promise itself succeeds; what gets reported is the exception thrown by the Done
    // callback.
    Promise<>::Resolved().WithName("callback").Done([] { throw Exception("thrown"); });
    const Promise<> source;
    // Done without handlers ends the chain, so the later rejection is reported under the name of
    // the link where it ended.
    source.Then([] {}).WithName("link").Done();
    source.Reject(Failure("later"));
    Promise<>::UnhandledException.Remove(listener);

    EXPECT_THAT(reports, ElementsAre("typed: heard", "callback: thrown", "link: later"));
}

TEST(Promise, IdsNamesAndTracking)
{
    const Promise<> untracked;
    // Only promises created from here on are listed, which is why untracked is missing from the
    // pending ones.
    Promise<>::EnablePromiseTracking = true;
    const Promise<int> source;
    const auto derived = source.WithName("load").Then([](int) {});
    // The derived promise took its name when Then was called, so renaming the source later leaves
    // "load" in place.
    source.WithName("renamed");

    // Promises with and without a value draw their ids from one counter.
    EXPECT_EQ(source.Id(), untracked.Id() + 1);
    EXPECT_EQ(derived.Name(), "load");
    EXPECT_THAT(Promise<>::GetPendingPromises(), ElementsAre(source, derived));
    // This settles the derived promise too, so both leave the list.
    source.Resolve(1);
    EXPECT_THAT(Promise<>::GetPendingPromises(), IsEmpty());
    Promise<>::EnablePromiseTracking = false;
}

TEST(Promise, ADroppedPendingPromiseFreesAllThatWaitsForIt)
{
    // Each callback below owns a copy of this pointer. If watch has expired after the block, no
    // callback was kept alive, for instance by promises that refer to each other in a ring.
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    {
        const Promise<int> source;
        const auto hold = [held](auto...) {};
        source.Progress(hold).Catch(hold).Finally(hold).Done(hold, hold);
        source.Done(hold);
        Promise<>::Resolved().Then([=] { return source; }).Then(hold);
        Promise<int>::All({source, source}).Then(hold);
        const IPromise<> step = source.Then(hold);
        Promise<>::Sequence({[step] { return step; }, [held] { return Promise<>::Resolved(); }}).Then(hold);
        // Gives up the test's own share, so that from here only the callbacks can keep the object
        // alive.
        held.reset();
    }
    EXPECT_TRUE(watch.expired());
}

TEST(Promise, ALongChainSettlesAndIsFreedWithoutOverflowingTheStack)
{
    constexpr int length = 50'000;
    // The second pass never settles the source, so it tests only the release of a long pending
    // chain at the end of the loop body. Settling or freeing link by link through nested calls
    // would go 50,000 levels deep.
    for (const bool settles : {true, false})
    {
        const Promise<int> source;
        IPromise<int> end = source;
        for (int i = 0; i < length; ++i)
            end = end.Then([](int value) { return Promise<int>::Resolved(value + 1); });
        if (settles)
            source.Resolve(0);
        EXPECT_EQ(StateOf(end), settles ? "resolved 50000" : "pending");
    }
}

TEST(Promise, ACallbackMayDestroyTheHandleThatIsBeingResolved)
{
    auto promise = std::make_unique<Promise<std::string>>();
    // The handle is destroyed in the middle of its own Resolve call. The state and the string must
    // outlive it, because the handler attached next still has to receive the value.
    promise->Then([&] { promise.reset(); });
    const auto copy = promise->Then([](const std::string& text) { return text; });
    promise->Resolve("still here");
    EXPECT_EQ(StateOf(copy), R"(resolved "still here")");
}

TEST(Promise, NoCallbackRunsAfterItsOwnerIsGone)
{
    TestWorld world;
    SceneObject& object = world.Scenes().CreateObject("Owner");
    auto service = std::make_shared<int>();
    const Promise<> first;
    const Promise<> second;
    std::string ran;

    // The owner is handed down the chain. The first callback runs while the object lives, but it
    // returns second, which is pending, so the later links are still waiting when the object is
    // destroyed.
    const auto end = first.OwnedBy(object)
                         .Then(
                             [&]
                             {
                                 ran += "alive";
                                 return second;
                             })
                         .Then([&] { ran += " then"; })
                         .Catch([&](const std::exception_ptr&) { ran += " catch"; });
    // Ownership must not prolong the life of the service: the reset below drops the last strong
    // reference and thereby silences both callbacks.
    second.OwnedBy(service).Progress([&](float) { ran += " progress"; }).Finally([&] { ran += " finally"; });

    first.Resolve();
    object.DestroyImmediate();
    service.reset();
    second.ReportProgress(0.5f);
    second.Resolve();

    EXPECT_EQ(ran, "alive");
    // The chain is rejected although its own Catch stayed silent. The join has no owner, so its
    // handlers run and can show the error.
    EXPECT_EQ(StateOf(Promise<>::All({end})), "rejected: The owner of the promise has been destroyed.");
}

} // namespace
} // namespace Quor
