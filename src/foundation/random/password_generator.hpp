// Tokens of letters and digits, from the system's secure random source.
#pragma once

#include "foundation/quor.hpp"

#include <string>
#include <string_view>

namespace Quor::Utils
{

class PasswordGenerator
{
public:
    static constexpr std::string_view PASSWORD_CHAR_ARRAY =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int DEFAULT_MINIMUM = 20;
    static constexpr int DEFAULT_MAXIMUM = 20;

    /// Whether a character may come more than once, and whether it may follow itself.
    bool RepeatCharacters = true;
    bool ConsecutiveCharacters = false;
    /// Characters that never appear.
    std::string Exclusions;

    static const PasswordGenerator& Default();

    /// A token is at least Minimum long and shorter than Maximum, unless the two are equal. A minimum below the default
    /// stores the default, and so does a maximum that is not above the minimum.
    int Minimum() const { return minSize; }
    void SetMinimum(int value) { minSize = value > DEFAULT_MINIMUM ? value : DEFAULT_MINIMUM; }
    int Maximum() const { return maxSize; }
    void SetMaximum(int value) { maxSize = value > minSize ? value : DEFAULT_MAXIMUM; }

    /// Throws ArgumentException when the rules leave too few characters for the longest token that may be drawn.
    std::string Generate() const;

private:
    int minSize = DEFAULT_MINIMUM;
    int maxSize = DEFAULT_MAXIMUM;
};

} // namespace Quor::Utils
