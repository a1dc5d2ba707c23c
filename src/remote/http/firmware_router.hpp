// Answers a request with a command's result, the start of a sequence, the live picture or a file of the dashboard. It
// has no state and keeps away from the scene, so any thread may use it. docs/remote.md lists the routes.
#pragma once

#include "foundation/promises/promise.hpp"
#include "remote/http/http_context.hpp"

namespace Quor
{

class FirmwareRouter
{
public:
    enum class Route
    {
        Command,
        Sequence,
        Live,
        Asset,
    };

    /// In Base64, the JPEG image that stands in for the screen until it has been captured.
    static const std::string_view ImageNotReady;

    static Route RouteOf(std::string_view localPath);

    /// Resolved once the response has been written, or rejected with the route's failure. The caller closes it.
    IPromise<> ProcessRequest(const std::shared_ptr<HttpContext>& context) const;

private:
    struct Call;

    static void ResolveAPIRequest(const Call& call);
    static void ResolveSequenceRequest(const Call& call);
    static void ResolveLiveRequest(const Call& call);
    static void ResolveAsset(const Call& call);
};

} // namespace Quor
