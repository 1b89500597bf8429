/*
 * Ties a response to the request it answers and reads the tag through it.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

HttpResponse* HttpResponse::create(HttpRequest* request) {
    return createAutoreleased<HttpResponse>(request);
}

bool HttpResponse::init(HttpRequest* request) {
    request_.reset(request);
    return true;
}

const std::string& HttpResponse::tag() const {
    // Static because the function returns a reference.
    static const std::string none;
    return request_ ? request_->tag() : none;
}

} // namespace engine
