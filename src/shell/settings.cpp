/*
 * Fills the shared settings from environment variables, overwriting all three fields on each call.
 */
#include "shell/settings.h"

#include <cstdlib>
#include <cstring>

namespace shell {
namespace {

bool switchedOn(const char* name) {
    const char* v = std::getenv(name);
    // Unset, empty and exactly "0" mean off; even "00" means on.
    return v && *v && std::strcmp(v, "0") != 0;
}

}  // namespace

void readDeveloperSettings() {
    settings.layoutMode = switchedOn("VARNEL_LAYOUT_MODE");
    settings.debugNumbers = switchedOn("VARNEL_DEBUG_NUMBERS");
    const char* record = std::getenv("VARNEL_RECORD");
    settings.recordPath = record ? record : "";
}

}  // namespace shell
