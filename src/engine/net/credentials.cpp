/*
 * Puts the mask in place of secrets in an address and leaves the rest readable. MaskUrl cuts the
 * address at the first '?', gives the front to MaskPassword and rebuilds the query one parameter
 * at a time, asking IsSecretName about the names that have a value.
 */
#include "engine/net/credentials.hpp"

#include "engine/core/text.hpp"

#include <algorithm>
#include <array>

namespace Vessa::Credentials
{
namespace
{

constexpr std::size_t Absent = std::string_view::npos;

std::string MaskPassword(std::string_view url)
{
    const std::size_t slashes = url.find("://");
    const std::size_t authority = slashes == Absent ? 0 : slashes + 3;
    const std::size_t at = url.substr(0, url.find_first_of("/?#", authority)).rfind('@');
    // A missing colon is npos and so never less than `at`, which leaves a user name without a
    // password as it is. In "bob:pw@host" the colon is at 3 and the '@' at 6, so the two
    // characters from 4 on give way to the mask.
    const std::size_t colon = url.find(':', authority);
    std::string masked(url);
    if (at != Absent && colon < at)
        masked.replace(colon + 1, at - colon - 1, Mask);
    return masked;
}

} // namespace

bool IsSecretName(std::string_view name)
{
    constexpr std::array words{"auth", "cookie", "key", "token", "secret", "passw"};
    const std::string lower = ToLower(name);
    return std::ranges::any_of(words, [&lower](const char* word) { return lower.find(word) != Absent; });
}

std::string MaskUrl(std::string_view url)
{
    const std::size_t query = url.find('?');
    std::string masked = MaskPassword(url.substr(0, query));
    if (query == Absent)
        return masked;

    char separator = '?';
    for (const std::string_view parameter : Split(url.substr(query + 1), '&'))
    {
        masked += separator;
        separator = '&';
        const std::size_t equals = parameter.find('=');
        if (equals != Absent && IsSecretName(parameter.substr(0, equals)))
            masked.append(parameter.substr(0, equals + 1)).append(Mask);
        else
            masked += parameter;
    }
    return masked;
}

} // namespace Vessa::Credentials
