/*
 * Builds requests; createGet fills one in through the setters and relies on the default method,
 * which is Get.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    return createAutoreleased<HttpRequest>();
}

HttpRequest* HttpRequest::createGet(const std::string& url, const std::string& tag, Completion completion) {
    HttpRequest* request = create();
    if (request) {
        request->setUrl(url);
        request->setTag(tag);
        request->setCompletion(std::move(completion));
    }
    return request;
}

} // namespace engine
