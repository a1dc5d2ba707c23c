// One request and its reply, through libcurl. It follows no redirect: that is for WebRequest, its only user.
#pragma once

#include "engine/net/web_request.hpp"

namespace Vessa::WebTransfer
{

struct Reply
{
    WebResponse Response;
    /// The absolute address that a redirect names; empty for any other reply.
    std::string Redirect;
};

Reply Perform(const WebRequest& request, const std::stop_token& stop);

/// Scheme, host and port, in a form that compares; empty unless it is an absolute http or https address.
std::string OriginOf(const std::string& url);

} // namespace Vessa::WebTransfer
