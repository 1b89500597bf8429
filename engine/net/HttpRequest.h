#pragma once

#include "engine/base/RefCounted.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpResponse;

enum class HttpMethod { Get, Post };

// One HTTP request for the HttpClient: method, address, header lines, body, a tag that comes
// back with the response, time-outs, and the completion that receives the response on the main
// thread. The client retains the request (and so its target) from `send` until the completion
// has run.
class HttpRequest : public RefCounted {
public:
    using Completion = std::function<void(HttpResponse* response)>;

    static HttpRequest* create();
    // A GET of `url` with a tag and a completion.
    static HttpRequest* createGet(const std::string& url, const std::string& tag, Completion completion);
    bool init() { return true; }

    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod method() const { return method_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    // Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    void addHeader(const std::string& line) { headers_.push_back(line); }
    const std::vector<std::string>& headers() const { return headers_; }
    // The body of a POST (any bytes).
    void setBody(const std::string& body) { body_ = body; }
    const std::string& body() const { return body_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }
    void setCompletion(Completion completion) { completion_ = std::move(completion); }
    const Completion& completion() const { return completion_; }

    // An engine object that the completion works on (a scene, a layer); retained with the request
    // so that it outlives the wait. May be null.
    void setTarget(RefCounted* target) { target_.reset(target); }
    RefCounted* target() const { return target_.get(); }

    // Seconds; 0 takes the client's setting. The connect time-out bounds the connection set-up,
    // the total one the whole transfer.
    void setConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    double connectTimeout() const { return connectTimeout_; }
    void setTotalTimeout(double seconds) { totalTimeout_ = seconds; }
    double totalTimeout() const { return totalTimeout_; }

private:
    HttpMethod method_ = HttpMethod::Get;
    std::string url_;
    std::vector<std::string> headers_;
    std::string body_;
    std::string tag_;
    Completion completion_;
    Retained<RefCounted> target_;
    double connectTimeout_ = 0.0;
    double totalTimeout_ = 0.0;
};

} // namespace engine
