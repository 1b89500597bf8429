#include "platform/HostBridge.h"

namespace platform {

namespace {
HostBridge* installed = nullptr;
KitDelegate* delegate = nullptr;
} // namespace

HostBridge* HostBridge::current() {
    return installed;
}

void HostBridge::install(HostBridge* bridge) {
    installed = bridge;
}

void HostBridge::setKitDelegate(KitDelegate* kitDelegate) {
    delegate = kitDelegate;
}

KitDelegate* HostBridge::kitDelegate() {
    return delegate;
}

} // namespace platform
