#include "shop/ShopWindows.h"

#include "ui/WindowRegistry.h"

void ShopWindows::registerAll() {
}
