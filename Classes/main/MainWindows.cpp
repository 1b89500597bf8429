#include "main/MainWindows.h"

#include "main/MainUILayer.h"
#include "ui/WindowRegistry.h"

void MainWindows::registerAll() {
    // The game scene builds its main interface through this part.
    WindowRegistry::shared().registerPart(kMainUILayerPart, [](engine::Node*, int) { return MainUILayer::create(); });
}
