/*
 * Builds the titled frame around a web page and ties the page to the window: init shows it through
 * XWebViewLayer and keeps the holder, and onExit takes it down.
 */
#include "ui/WebViewLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XWebViewLayer.h"
#include "ui/YesNoDialog.h"

WebViewLayer* WebViewLayer::create(const char* url, const engine::Size& size) {
    return engine::createAutoreleased<WebViewLayer>(url, size);
}

bool WebViewLayer::init(const char* url, const engine::Size& size) {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    url_ = url ? url : "";
    GameHelper::sharedGameHelper()->addTitleLayerBgWithTitle(this, "用,户,协,议", engine::Point(0.f, 13.f), 1.f, 0, 0);
    if (engine::Sprite* bottom = screenkit::frameSprite("com_bottom_bg.png")) {
        bottom->setPosition(0.f, 0.f);
        addChild(bottom);
    }
    XWebViewLayer* holder = XWebViewLayer::showWebView(url_.c_str(), size, engine::Point(640.f, 400.f), false);
    holder_.reset(holder);
    if (holder)
        holder->release(); // the window's reference is the only one
    return true;
}

void WebViewLayer::onExit() {
    engine::Layer::onExit();
    engine::log("onexxxit");
    // holder_ is null when showWebView returned nothing; the frame then opens and closes without a
    // page.
    if (holder_)
        holder_->removeWebView();
}
