/*
 * Checks key numbers against key names in both directions: a number that has a name must come back
 * from that name, and a table pins chosen numbers, either letter case, aliases such as RETURN and
 * enter, and -1 for unknown names.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

TEST(Keys, NamesRoundTripAndTheGameKeysHaveTheirNumbers) {
    for (int k = 0; k < platform::key::Count; ++k) {
        const std::string name = platform::keyName(k);
        if (name.empty()) continue;  // unassigned numbers
        EXPECT_EQ(platform::keyFromName(name.c_str()), k) << name;
    }
    const std::pair<const char*, int> cases[] = {
        {"RETURN", 7}, {"enter", 7}, {"F1", 10}, {"f4", 13}, {"F11", 20}, {"F12", 21}, {"Esc", 24},
        {"ESCAPE", 24}, {"A", 25}, {"z", 50}, {"0", 51}, {"9", 60}, {"KP0", 61}, {"LEFT", 0},
        {"", -1}, {"F13", -1}, {"NOPE", -1},
    };
    for (auto [name, want] : cases) EXPECT_EQ(platform::keyFromName(name), want) << name;
    EXPECT_EQ(platform::keyFromName(nullptr), -1);
}

}  // namespace
