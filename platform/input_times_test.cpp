// own
#include "platform/input_times.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Handled {
    std::uint64_t stamp;  // the window system's moment of the event
    std::int64_t now;     // the program clock when the event is handled
    std::int64_t madeAt;  // what the program takes for the moment it was made
};

struct InputTimesCase {
    const char* what;
    std::vector<Handled> events;  // handled in this order
};

void PrintTo(const InputTimesCase& c, std::ostream* out) { *out << c.what; }

class InputEventTimesTest : public ::testing::TestWithParam<InputTimesCase> {};

TEST_P(InputEventTimesTest, AnEventWasMadeAtItsStampPlusTheSmallestDifferenceSeen)
{
    InputEventTimes times;
    for (const Handled& e : GetParam().events)
        EXPECT_EQ(times.MadeAt(e.stamp, e.now), e.madeAt) << "stamp " << e.stamp << " handled at " << e.now;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputEventTimesTest,
    ::testing::Values(InputTimesCase{"events handled at once were made when handled",
                                     {{500, 10'000, 10'000}, {700, 10'200, 10'200}}},
                      InputTimesCase{"an event held back by a flight was made before it was handled",
                                     {{500, 10'000, 10'000}, {800, 10'600, 10'300}, {900, 10'601, 10'400}}},
                      InputTimesCase{"the first events, handled late, are put right by one handled at once",
                                     {{500, 10'050, 10'050},
                                      {600, 10'100, 10'100},
                                      {700, 10'150, 10'150},
                                      {800, 10'200, 10'200},
                                      {900, 10'250, 10'250},
                                      {1'000, 10'260, 10'260},
                                      {1'000, 10'400, 10'260}}},
                      InputTimesCase{"an event without a stamp was made when it is handled",
                                     {{500, 10'000, 10'000}, {0, 12'345, 12'345}, {900, 12'400, 10'400}}},
                      InputTimesCase{"a stamp that wrapped round is learnt afresh",
                                     {{4'294'967'000, 10'000, 10'000}, {100, 10'500, 10'500}}}),
    [](const ::testing::TestParamInfo<InputTimesCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
