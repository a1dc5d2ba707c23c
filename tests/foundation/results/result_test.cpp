/*
 * Checks small value types: results with a status, message and data, and intervals between two
 * numbers. The focus is on overload choice, on the exact JSON and on arithmetic at the limits.
 */
#include "engine/core/exceptions.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/results/interval.hpp"
#include "foundation/results/result.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace Quor
{
namespace
{

TEST(Result, TheStatusTextIsTakenOnce)
{
    Result<> result(std::make_exception_ptr(IOException("disk")));
    // The text was set from the status at construction, so it still reads EXCEPTION after this
    // assignment, while IsOk follows the new status.
    result.Status = ResultStatus::OK;
    EXPECT_TRUE(result.IsOk());
    EXPECT_EQ(Serialize(result), R"({"Status":0,"Message":"disk","StatusText":"EXCEPTION"})");
    // A number without a named status is shown as its digits.
    EXPECT_EQ(Result<>(static_cast<ResultStatus>(-5)).StatusText, "-5");
}

TEST(Result, DataIsNeverTakenForTheLogFlagNorTheOtherWayRound)
{
    // A string literal converts to bool more readily than to std::string, so without care "data"
    // would end up as the flag.
    const Result<std::string> text(ResultStatus::ERROR, "partly", "data");
    EXPECT_EQ(text.Data, "data");
    EXPECT_EQ(text.DataOrDefault(), "");
    // For int data, true is the flag and must not become a 1 in Data. For bool data, in the next
    // check, the same argument is the data.
    EXPECT_EQ(Result<int>(ResultStatus::ERROR, "flag", true).Data, 0);
    EXPECT_TRUE(Result<bool>(ResultStatus::OK, "data", true).DataOrDefault());
    EXPECT_EQ(Result<Value>(IOException("disk")).Status, ResultStatus::EXCEPTION);
}

TEST(Result, GoesThroughJson)
{
    const std::string json = R"({"Data":[1,2],"Status":60,"Message":"gone","StatusText":"NOT_FOUND"})";
    EXPECT_EQ(Serialize(Result<std::vector<int>>(ResultStatus::NOT_FOUND, "gone", {1, 2})), json);
    EXPECT_EQ(Serialize(Deserialize<Result<std::vector<int>>>(json)), json);
}

TEST(Interval, LengthTextAndHash)
{
    EXPECT_EQ(IntInterval(5, 2).Length(), -3);
    // The true length, 2^32 - 1, does not fit an int and wraps around to -1.
    EXPECT_EQ(IntInterval(INT_MIN, INT_MAX).Length(), -1);
    // The start of -1 enters the hash as -8, and -8 ^ 2 is -6.
    EXPECT_EQ(IntInterval(-1, 2).GetHashCode(), -8 ^ 2);
    EXPECT_EQ(FloatInterval(0.1f, 2).ToString(), "0.1,2");
    // The format addresses the bounds by index, so they may appear in either order, each with its
    // own number format.
    EXPECT_EQ(FloatInterval(1, 2).ToString("{1:F1} down to {0}"), "2.0 down to 1");
}

} // namespace
} // namespace Quor
