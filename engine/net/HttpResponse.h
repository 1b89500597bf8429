#pragma once

#include "engine/base/RefCounted.h"
#include "engine/net/HttpRequest.h"

#include <string>

namespace engine {

// The outcome of an HttpRequest, handed to its completion on the main thread.
//
// `succeeded` means the whole response arrived and its status is 2xx. A transfer that failed
// (no connection, a time-out, a connection closed before the body was complete, a certificate
// that does not check out) has `succeeded` false and the reason in `errorText`; the response
// code and body are then whatever had arrived (code 0 when no status line did). A complete
// response with another status (404, 500) has `succeeded` false, its code and body, and an
// error text naming the status.
class HttpResponse : public RefCounted {
public:
    static HttpResponse* create(HttpRequest* request);
    bool init(HttpRequest* request);

    HttpRequest* request() const { return request_.get(); }
    const std::string& tag() const;

    bool succeeded() const { return succeeded_; }
    long responseCode() const { return responseCode_; }
    const std::string& body() const { return body_; }
    const std::string& errorText() const { return errorText_; }

    void setSucceeded(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setBody(std::string body) { body_ = std::move(body); }
    void setErrorText(std::string text) { errorText_ = std::move(text); }

private:
    Retained<HttpRequest> request_;
    bool succeeded_ = false;
    long responseCode_ = 0;
    std::string body_;
    std::string errorText_;
};

} // namespace engine
