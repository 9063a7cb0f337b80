#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // A first run takes its language from the locale: the tests run in none, as English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
