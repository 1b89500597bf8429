#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"

#include <string>

class XWebViewLayer;

// The window around a web page (the user agreement): a titled frame "用,户,协,议" centred on the
// visible area. The host's web view is shown from creation and removed when the window leaves the
// scene.
class WebViewLayer : public engine::Layer {
public:
    // The page size is in design units.
    static WebViewLayer* create(const char* url, const engine::Size& size);
    using engine::Layer::init;
    bool init(const char* url, const engine::Size& size);

    void onExit() override;

    XWebViewLayer* holder() const { return holder_.get(); }
    const std::string& url() const { return url_; }

private:
    std::string url_;
    engine::Retained<XWebViewLayer> holder_;
};
