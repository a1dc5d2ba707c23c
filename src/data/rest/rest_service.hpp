// The client for REST services, over http and https. It hands out request records, and keeps nothing between them. Any
// thread may use it.
#pragma once

#include "data/rest/rest_response.hpp"
#include "kernel/components/core_base.hpp"
#include "kernel/startup/framework_configuration.hpp"

namespace Quor
{

class RestService : public CoreBase
{
public:
    RestService();

    RestResponse Request() const;
    RestResponse Get(std::string url) const;

    /// A text is sent as it is, and anything else as its JSON.
    RestResponse Post(std::string url, const Value& postData) const;
    RestResponse Put(std::string url, const Value& putData) const;

    RestResponse Delete(std::string url, std::optional<std::string> data = std::nullopt) const;

    /// Posts the rest of the stream, in chunks.
    RestResponse Upload(std::string url, std::shared_ptr<std::istream> dataStream) const;

    /// The settings that a request performed now would have. The time-out is for each wait, not for the whole request.
    FrameworkConfiguration::NetworkingConfiguration Networking() const;

    static void Describe(Type<RestService>& type);

protected:
    std::string LogTag() const override { return "networking"; }
};

} // namespace Quor
