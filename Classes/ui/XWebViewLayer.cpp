/*
 * Converts a page size into a centred rectangle in screen pixels and passes it to the native host,
 * followed by the address. A missing host or a refused address is only logged and initView still
 * succeeds, so a non-null holder does not prove that a page is showing.
 */
#include "ui/XWebViewLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/HostBridge.h"

#include <algorithm>
#include <cctype>

XWebViewLayer* XWebViewLayer::showWebView(const char* url, const engine::Size& size, const engine::Point& point,
                                          bool flag) {
    auto* holder = new XWebViewLayer();
    if (!holder->initView(url, size, point, flag)) {
        delete holder;
        return nullptr;
    }
    return holder;
}

bool XWebViewLayer::isWebAddress(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos || url.size() == scheme + 3)
        return false;
    std::string name = url.substr(0, scheme);
    // std::tolower needs a value in the range of unsigned char, hence the parameter type.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name == "http" || name == "https";
}

bool XWebViewLayer::initView(const char* url, const engine::Size& size, const engine::Point&, bool) {
    if (!engine::Layer::init())
        return false;
    engine::Director& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    // Screen pixels per design unit.
    const float k = visible.width > 0.f ? director.frameSize().width / visible.width : 1.f;
    // With a frame 1280 wide and 640 visible units k is 2, so a page 600 wide starts at (640 -
    // 600) * 0.5 * 2 = 40 pixels. The vertical values use the same factor.
    const float x = (visible.width - size.width) * 0.5f * k;
    const float y = (visible.height - size.height) * 0.5f * k;
    const float width = size.width * k;
    const float height = size.height * k;
    engine::log("center(%.2f,%.2f)", x, y);
    engine::log("size(%.2f,%.2f)", width, height);

    platform::HostBridge* host = platform::HostBridge::current();
    if (!host) {
        engine::log("XWebViewLayer: no host to show the web view");
        return true;
    }
    engine::log("正确获取到 jobj");
    const std::string address = url ? url : "";
    // Checked before the host is asked for anything, so a refused address opens no empty view.
    if (!isWebAddress(address)) {
        engine::log("XWebViewLayer: refused a web address that is not http or https");
        return true;
    }
    // Truncation toward zero, as the host's integer pixels expect.
    if (!host->displayWebView(int(x), int(y), int(width), int(height)))
        engine::log("jni:displayWebView 函数不存在");
    engine::log("4.Find displayWebView!");
    if (!host->updateURL(address))
        engine::log("jni:updateURL 函数不存在");
    engine::log("4.Find updateURL!");
    return true;
}

void XWebViewLayer::removeWebView() {
    if (platform::HostBridge* host = platform::HostBridge::current())
        host->removeWebView();
}

void XWebViewLayer::onBackbuttonClick() {
    // Keeps the layer alive if its parent held the last reference.
    engine::Retained<XWebViewLayer> keep(this);
    removeFromParent(true);
}
