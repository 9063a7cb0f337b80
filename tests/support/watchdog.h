#pragma once
// Ends the test program with SIGALRM when a test that must not block (a named pipe in place of a
// file) is still running after the given seconds: a hang shows as a failure at once, not as the
// test run's time-out.
#include <unistd.h>

namespace support {

class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace support
