/*
 * Draws a token from the characters that the exclusions leave, with libsodium as the source of
 * both its length and its characters. The rules are checked against the longest possible length
 * before anything is drawn, so the loop can always finish.
 */
#include "foundation/random/password_generator.hpp"

#include "engine/core/exceptions.hpp"

#include <sodium.h>

namespace Quor::Utils
{
namespace
{

std::size_t SecureBelow(std::size_t bound)
{
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw InvalidOperationException("The secure random source is not available");
    return randombytes_uniform(static_cast<std::uint32_t>(bound));
}

} // namespace

const PasswordGenerator& PasswordGenerator::Default()
{
    static const PasswordGenerator defaultGenerator;
    return defaultGenerator;
}

std::string PasswordGenerator::Generate() const
{
    std::string allowed(PASSWORD_CHAR_ARRAY);
    std::erase_if(allowed, [&](char character) { return Exclusions.find(character) != std::string::npos; });

    // Maximum itself is never drawn, on whichever side of Minimum it lies.
    const auto shortest = static_cast<std::size_t>(maxSize < minSize ? maxSize + 1 : minSize);
    // Bounds of 20 and 25 give lengths 20 to 24, and 30 and 20 give 21 to 30. Equal bounds give
    // that one length.
    const auto longest = static_cast<std::size_t>(maxSize > minSize ? maxSize - 1 : minSize);
    // Without repeats each character is used up, so the longest token sets the need. Where none
    // may follow itself, a single character would loop forever.
    const std::size_t needed = !RepeatCharacters ? longest : ConsecutiveCharacters ? 1 : 2;
    if (allowed.size() < needed)
        throw ArgumentException("The rules leave too few characters to make a token of");

    const std::size_t length = shortest + SecureBelow(longest - shortest + 1);
    std::string token;
    while (token.size() < length)
    {
        const std::size_t drawn = SecureBelow(allowed.size());
        if (!ConsecutiveCharacters && token.ends_with(allowed[drawn]))
            continue;
        token += allowed[drawn];
        if (!RepeatCharacters)
            allowed.erase(drawn, 1);
    }
    return token;
}

} // namespace Quor::Utils
