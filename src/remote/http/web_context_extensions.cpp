#include "remote/http/web_context_extensions.hpp"

namespace Quor::WebContextExtensions
{

void OutputUtf8(HttpContext& context, std::string text, std::string_view contentType, const TextEncoding& encoding)
{
    context.Response.ContentType = std::string(contentType) + "; charset=" + encoding.WebName;
    context.Response.Body = encoding.GetBytes ? encoding.GetBytes(text) : std::move(text);
}

void OutputBinary(HttpContext& context, std::span<const std::uint8_t> bytes, std::string_view contentType)
{
    context.Response.ContentType = contentType;
    context.Response.Body = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace Quor::WebContextExtensions
