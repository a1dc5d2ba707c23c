// What each fuzzer consists of: one function that hands a text to a reader. A finding is a crash, a report of a
// sanitizer, a hang, a huge allocation, a broken promise, or an exception that the reader is not meant to throw.
#pragma once

#include <string_view>

namespace Fuzzing
{

/// Each fuzzer defines its own.
void Try(std::string_view input);

/// Ends the run as a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

/// The one Fixture, which takes too long to make for each input. It is never destroyed, because the fuzzer leaves
/// through exit(), in the middle of whatever its threads are doing.
template <class Fixture>
Fixture& Lasting()
{
    static Fixture& fixture = *new Fixture;
    return fixture;
}

} // namespace Fuzzing
