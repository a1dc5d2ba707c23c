// A blocking call to one of the remote stores: fields go out as a query or a form, and a JSON object comes back.
#pragma once

#include "engine/net/web_request.hpp"
#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class StoreRequest
{
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Throws InvalidOperationException when the address has not been set.
    static std::string UrlAt(std::string_view baseAddress, std::string_view path);

    /// For a message from the server, which may repeat what it was sent.
    static std::string WithoutSecret(std::string_view message, std::string_view secret);

    /// A GET, until it is given a form. It times out as the configuration's networking section says.
    explicit StoreRequest(std::string url);

    StoreRequest& WithQuery(const Fields& fields);
    StoreRequest& WithForm(const Fields& fields);
    StoreRequest& WithAuthorization(std::string authorization);

    /// Throws WebException or FormatException, with a message that quotes neither the request nor the reply.
    template <class Reply>
    Reply Send() const
    {
        Reply reply;
        SendAndRead(Instance::Of(reply));
        return reply;
    }

private:
    void SendAndRead(Instance reply) const;

    WebRequest request;
};

} // namespace Quor
