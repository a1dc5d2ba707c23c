// Tells the secrets in a request from the rest, to keep them out of logs and away from other hosts.
#pragma once

#include <string>
#include <string_view>

namespace Vessa::Credentials
{

/// What is shown in place of a secret.
inline constexpr std::string_view Mask = "***";

/// Whether a header or a query parameter of that name holds an authorisation, a cookie, a key, a token or a password.
bool IsSecretName(std::string_view name);

/// The address with its password and its secret query values masked. It need not be a valid one.
std::string MaskUrl(std::string_view url);

} // namespace Vessa::Credentials
