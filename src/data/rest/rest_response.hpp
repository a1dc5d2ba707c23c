// Despite its name, a request: the REST client hands it out, the builder methods fill it, and a finisher performs it.
//
//     rest->Get(url).AddHeader("Accept", "application/json").AsPromise<Scores>().OwnedBy(*this).Then(...);
//
// Each call of a finisher performs the request anew. What is under way needs neither the record nor the service.
#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/promises/promise.hpp"
#include "foundation/text/utf8.hpp"
#include "kernel/files/execution_target.hpp"

#include <iosfwd>

namespace Quor
{

class RestService;

class RestResponse
{
public:
    enum class RestMethod
    {
        None,
        Get,
        Post,
        Put,
        Delete,
    };

    /// Where a promise is resolved. A rejection always comes on the thread that performed the request.
    enum class ProcessResponseTarget
    {
        /// At the next drain of the main thread's queue. If the scene ends first, the promise is rejected.
        MainThread,
        CurrentThread,
    };

    /// What the builder methods have set.
    struct Description
    {
        bool IsFake = false;
        Value FakeData;
        /// In seconds.
        float FakeDelay = 0;
        bool FakeFail = false;
        std::string Url;
        RestMethod Method = RestMethod::None;
        ExecutionTarget ExecuteOn = ExecutionTarget::NewThread;
        std::optional<std::string> RawRequestData;
        /// Sent when there is no text. It is neither closed nor rewound.
        std::shared_ptr<std::istream> BinaryRequestData;
        std::string RequestContentType = "application/json";
        OrderedMap<std::string, std::string> Headers;
    };

    explicit RestResponse(std::shared_ptr<const RestService> restService);

    const Description& Details() const { return details; }

    RestResponse& Get(std::string url);
    RestResponse& Post(std::string url, std::optional<std::string> data);
    RestResponse& Put(std::string url, std::optional<std::string> data);
    RestResponse& Delete(std::string url, std::optional<std::string> data);
    RestResponse& Upload(std::string url, std::shared_ptr<std::istream> data);

    RestResponse& ExecuteOnThisThread();
    RestResponse& ExecuteOnNewThread();
    RestResponse& WithContentType(std::string requestContentType);

    /// The first value of a key stays. A header that is malformed, or that the client sets itself, is logged and left
    /// out when the request is performed.
    RestResponse& AddHeader(const std::string& key, std::string value);

    /// Nothing is sent: after the delay, in seconds, the reply is the JSON of `with`. A maxDelay that is not negative
    /// replaces the delay by a random one below it.
    RestResponse& Fake(Value with, float delay = 1, float maxDelay = -1, bool fail = false);

    /// The reply's text, or for any other T the reply read as JSON. A failed request rejects with WebException.
    template <class T = std::string>
    IPromise<T> AsPromise(ProcessResponseTarget processOn = ProcessResponseTarget::MainThread) const
    {
        const Promise<T> promise;
        Resolve(IPendingPromise<T>(promise), processOn,
                [promise](std::string reply) -> std::function<void()>
                {
                    return [promise, value = std::make_shared<T>(Convert<T>(std::move(reply)))]
                    { promise.Resolve(std::move(*value)); };
                });
        return promise;
    }

    /// Blocks, and throws what a promise would be rejected with. A request without a method gives the empty text.
    std::string InSync() const;

    /// The reply read as JSON, also when T is a text.
    template <class T>
    T InSync() const
    {
        return Deserialize<T>(Utf8::Repair(ResolveInSync()));
    }

private:
    /// Makes the promise's value of the reply, and gives the action that resolves the promise with it. A reply is
    /// UTF-8 text: a byte that does not belong to it stands for the replacement character, also inside JSON.
    using Conversion = std::function<std::function<void()>(std::string reply)>;

    template <class T>
    static T Convert(std::string reply)
    {
        if constexpr (std::same_as<T, std::string>)
            return Utf8::Repair(std::move(reply));
        else
            return Deserialize<T>(Utf8::Repair(std::move(reply)));
    }

    RestResponse& WithBody(RestMethod method, std::string url, std::optional<std::string> data);
    bool CheckMethod() const;
    void Resolve(const IRejectable& promise, ProcessResponseTarget processOn, Conversion convert) const;
    std::string ResolveInSync() const;

    Description details;
    std::shared_ptr<const RestService> restService;
};

} // namespace Quor
