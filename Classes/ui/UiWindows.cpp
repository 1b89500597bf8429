/*
 * Runs the registration steps of three window frames, then has the platform helper install its
 * services.
 */
#include "ui/UiWindows.h"

#include "ui/FullScreenLayer.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/PlatformHelper.h"
#include "ui/SubFullScreenLayer.h"

void UiWindows::registerAll() {
    FullScreenLayer::registerPart();
    SubFullScreenLayer::registerPart();
    FuncFullScreenLayer::registerPart();
    PlatformHelper::installServices();
}
