/*
 * Shortens a count to thousands or millions, picking the pattern by size from the largest limit
 * down.
 */
#include "foundation/text/misc_extensions.hpp"

#include "foundation/text/text_format.hpp"

namespace Quor::MiscExtensions
{

std::string KiloFormat(int num, std::string_view defaultFormat)
{
    const float thousands = static_cast<float>(num) / 1'000;
    const float millions = static_cast<float>(num) / 1'000'000;
    // The limits test the unrounded number, so 99,999 still takes "0.#K" and comes out as "100K".
    // Negative numbers fall through to the default format.
    if (num >= 100'000'000)
        return TextFormat::Number(millions, "#,0M");
    if (num >= 10'000'000)
        return TextFormat::Number(millions, "0.#M");
    if (num >= 100'000)
        return TextFormat::Number(thousands, "#,0K");
    if (num >= 1'000)
        return TextFormat::Number(thousands, "0.#K");
    return TextFormat::Number(num, defaultFormat);
}

} // namespace Quor::MiscExtensions
