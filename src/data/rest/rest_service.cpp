/*
 * Each verb builds a fresh response with Request, passes its arguments to the method of the same
 * name there, and moves the result out to the caller. Post and Put first turn their value into a
 * body text.
 */
#include "data/rest/rest_service.hpp"

#include "kernel/startup/base_engine.hpp"

namespace Quor
{
namespace
{

// The pointer is null when the value holds something other than a text, and that picks the branch:
// the text abc becomes the body abc, without quotes, while a number goes through Serialize.
std::string BodyOf(const Value& data)
{
    const auto* text = data.Held().Target().As<std::string>();
    return text ? *text : Serialize(data);
}

} // namespace

RestService::RestService()
{
    SetConfig({RestService::LogTag(), Color::Yellow()});
}

RestResponse RestService::Request() const
{
    // The response gets a shared pointer to this service, so the service must itself be held by
    // one before a request is made.
    return RestResponse(std::static_pointer_cast<const RestService>(shared_from_this()));
}

RestResponse RestService::Get(std::string url) const
{
    return std::move(Request().Get(std::move(url)));
}

RestResponse RestService::Post(std::string url, const Value& postData) const
{
    return std::move(Request().Post(std::move(url), BodyOf(postData)));
}

RestResponse RestService::Put(std::string url, const Value& putData) const
{
    return std::move(Request().Put(std::move(url), BodyOf(putData)));
}

RestResponse RestService::Delete(std::string url, std::optional<std::string> data) const
{
    return std::move(Request().Delete(std::move(url), std::move(data)));
}

RestResponse RestService::Upload(std::string url, std::shared_ptr<std::istream> dataStream) const
{
    return std::move(Request().Upload(std::move(url), std::move(dataStream)));
}

FrameworkConfiguration::NetworkingConfiguration RestService::Networking() const
{
    return BaseEngine()->Configuration()->Networking;
}

void RestService::Describe(Type<RestService>& type)
{
    type.Base<CoreBase>();
}

} // namespace Quor
