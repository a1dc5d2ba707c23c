#include "remote/http/http_context.hpp"

#include "engine/core/console.hpp"
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <charconv>

namespace Quor
{
namespace
{

/// A "%" without two hexadecimal digits stands for itself.
std::string PercentDecode(std::string_view text)
{
    constexpr int Hexadecimal = 16;
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%' && text.size() - at > 2)
        {
            const char* digits = &text[at + 1];
            if (unsigned char value = 0; std::from_chars(digits, digits + 2, value, Hexadecimal).ptr == digits + 2)
            {
                byte = value;
                at += 2;
            }
        }
        decoded.push_back(static_cast<char>(byte));
    }
    return decoded;
}

std::string FormDecode(std::string_view text)
{
    return PercentDecode(ReplaceAll(text, "+", " "));
}

/// A client that talks to a proxy puts the scheme and the host in front.
std::string_view PathAndQuery(std::string_view target)
{
    constexpr std::string_view Scheme = "http://";
    if (!target.starts_with(Scheme))
        return target;
    return target.substr(std::min(target.find_first_of("/?", Scheme.size()), target.size()));
}

} // namespace

std::optional<std::string> HttpRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : Headers)
    {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

std::string HttpRequest::LocalPath() const
{
    const std::string_view rest = PathAndQuery(Target);
    return PercentDecode(rest.substr(0, rest.find('?')));
}

QueryDictionary HttpRequest::Query() const
{
    const std::size_t mark = Target.find('?');
    if (mark == std::string::npos)
        return {};

    QueryDictionary query;
    for (const std::string_view parameter : Split(std::string_view(Target).substr(mark + 1), '&'))
    {
        if (parameter.empty())
            continue;
        const std::size_t equals = parameter.find('=');
        if (equals == 0 || equals == std::string_view::npos)
            return {};
        query.Set(FormDecode(parameter.substr(0, equals)), FormDecode(parameter.substr(equals + 1)));
    }
    return query;
}

std::string HttpRequest::Url() const
{
    std::string url = "http://";
    for (const char character : Header("Host").value_or("localhost") + std::string(PathAndQuery(Target)))
    {
        const auto byte = static_cast<unsigned char>(character);
        // The log reads markup between angle brackets.
        if (byte <= ' ' || byte > '~' || byte == '<' || byte == '>')
            url += fmt::format("%{:02X}", byte);
        else
            url += character;
    }
    return url;
}

HttpContext::HttpContext(HttpRequest request, Sender send) : Request(std::move(request)), send(std::move(send)) {}

HttpContext::~HttpContext()
{
    Log::Guard([this] { Close(); });
}

void HttpContext::Close()
{
    if (const Sender sender = std::exchange(send, nullptr))
        sender(std::move(Response));
}

} // namespace Quor
