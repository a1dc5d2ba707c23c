#include "data/rest/rest_response.hpp"

#include "data/rest/rest_exchange.hpp"
#include "data/rest/rest_service.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/scene/world.hpp"
#include "foundation/random/random_generator.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/facade/main_thread_queue.hpp"
#include "kernel/facade/shared_services.hpp"

namespace Quor
{
namespace
{

constexpr const char* NoMethodMessage = "REST request has no method specified";

void HandToMainThread(MainThreadQueue* queue, std::function<void()> resolve, const IRejectable& promise)
{
    if (!queue)
        throw InvalidOperationException("No scene was running to take the reply on the main thread");
    queue->RunOnMainThread(std::move(resolve), [promise](const std::exception_ptr& reason) { promise.Reject(reason); });
}

} // namespace

RestResponse::RestResponse(std::shared_ptr<const RestService> restService) : restService(std::move(restService)) {}

RestResponse& RestResponse::Get(std::string url)
{
    details.Url = std::move(url);
    details.Method = RestMethod::Get;
    return *this;
}

RestResponse& RestResponse::Post(std::string url, std::optional<std::string> data)
{
    return WithBody(RestMethod::Post, std::move(url), std::move(data));
}

RestResponse& RestResponse::Put(std::string url, std::optional<std::string> data)
{
    return WithBody(RestMethod::Put, std::move(url), std::move(data));
}

RestResponse& RestResponse::Delete(std::string url, std::optional<std::string> data)
{
    return WithBody(RestMethod::Delete, std::move(url), std::move(data));
}

RestResponse& RestResponse::Upload(std::string url, std::shared_ptr<std::istream> data)
{
    details.Url = std::move(url);
    details.Method = RestMethod::Post;
    details.BinaryRequestData = std::move(data);
    return WithContentType("application/octet-stream");
}

RestResponse& RestResponse::WithBody(RestMethod method, std::string url, std::optional<std::string> data)
{
    details.Url = std::move(url);
    details.Method = method;
    details.RawRequestData = std::move(data);
    return *this;
}

RestResponse& RestResponse::ExecuteOnThisThread()
{
    details.ExecuteOn = ExecutionTarget::CurrentThread;
    return *this;
}

RestResponse& RestResponse::ExecuteOnNewThread()
{
    details.ExecuteOn = ExecutionTarget::NewThread;
    return *this;
}

RestResponse& RestResponse::WithContentType(std::string requestContentType)
{
    details.RequestContentType = std::move(requestContentType);
    return *this;
}

RestResponse& RestResponse::AddHeader(const std::string& key, std::string value)
{
    if (!key.empty())
        details.Headers.TryAdd(key, std::move(value));
    return *this;
}

RestResponse& RestResponse::Fake(Value with, float delay, float maxDelay, bool fail)
{
    details.IsFake = true;
    details.FakeData = std::move(with);
    details.FakeDelay = maxDelay >= 0 ? RandomGenerator().RandomFloat(0, maxDelay) : delay;
    details.FakeFail = fail;
    return *this;
}

std::string RestResponse::InSync() const
{
    return Utf8::Repair(ResolveInSync());
}

bool RestResponse::CheckMethod() const
{
    if (details.Method == RestMethod::None)
        Log::Error(Utils::StringUtils::Tag(NoMethodMessage, *restService));
    return details.Method != RestMethod::None;
}

std::string RestResponse::ResolveInSync() const
{
    return CheckMethod() ? RestExchange(details, *restService).Perform() : std::string();
}

void RestResponse::Resolve(const IRejectable& promise, ProcessResponseTarget processOn, Conversion convert) const
{
    if (!CheckMethod())
        return promise.Reject(InvalidOperationException(NoMethodMessage));

    World& world = World::Current();
    // The queue is that of the scene that asks, so that a late reply never reaches the scene after it.
    auto work = [exchange = RestExchange(details, *restService), queue = world.Get<SharedServices>().Queue.Get(),
                 promise, processOn, convert = std::move(convert)]
    {
        try
        {
            std::function<void()> resolve = convert(exchange.Perform());
            if (processOn == ProcessResponseTarget::CurrentThread)
                resolve();
            else
                HandToMainThread(queue.get(), std::move(resolve), promise);
        }
        catch (...)
        {
            if (exchange.LogsTraffic())
                Log::Exception(std::current_exception());
            promise.Reject(std::current_exception());
        }
    };

    if (details.ExecuteOn == ExecutionTarget::NewThread)
        world.Threads().Run(std::move(work));
    else
        work();
}

} // namespace Quor
