#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

// The holder of the host's native web view: it turns the page rectangle from design units into
// screen pixels, centred on the visible area, asks the host (platform::HostBridge) to show the web
// view there, hands it the address, and asks the host to remove it again. Only http and https
// addresses are handed over; any other is refused with a log line. It keeps no host state: each
// call asks the bridge installed at that moment.
class XWebViewLayer : public engine::Layer {
public:
    // Not autoreleased: the caller owns the holder. Null when the layer fails to initialise.
    static XWebViewLayer* showWebView(const char* url, const engine::Size& size, const engine::Point& point, bool flag);
    virtual bool initView(const char* url, const engine::Size& size, const engine::Point& point, bool flag);

    void removeWebView();
    void onBackbuttonClick();
    void webViewDidFinishLoad() {}

    // Whether the web view may load the address: an http or https address.
    static bool isWebAddress(const std::string& url);
};
