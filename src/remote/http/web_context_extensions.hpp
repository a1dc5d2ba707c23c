// The two ways of writing the body of a response. Neither sets a status, and neither closes the response.
#pragma once

#include "remote/http/http_context.hpp"

#include <cstdint>
#include <span>

namespace Quor::WebContextExtensions
{

struct TextEncoding
{
    std::string WebName = "utf-8";
    /// From UTF-8 to the encoding's bytes; none leaves the text as it is.
    std::function<std::string(std::string_view)> GetBytes;
};

/// Names the encoding as the content type's charset.
void OutputUtf8(HttpContext& context, std::string text, std::string_view contentType,
                const TextEncoding& encoding = {});

void OutputBinary(HttpContext& context, std::span<const std::uint8_t> bytes, std::string_view contentType);

} // namespace Quor::WebContextExtensions
