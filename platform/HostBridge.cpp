/*
 * Keeps the one bridge pointer of the process; replacing it deletes nothing.
 */
#include "platform/HostBridge.h"

namespace platform {

namespace {
HostBridge* installed = nullptr;
} // namespace

HostBridge* HostBridge::current() {
    return installed;
}

void HostBridge::install(HostBridge* bridge) {
    installed = bridge;
}

} // namespace platform
