#include "net/ResponseData.h"

#include <new>
#include <utility>

ResponseData::ResponseData() = default;

ResponseData::ResponseData(int module, int command, std::string payload)
    : ResponseData(module, command, 0, std::move(payload)) {}

ResponseData::ResponseData(int module, int command, int extra, std::string payload)
    : ownPayload_(std::move(payload)), module_(module), command_(command), extra_(extra) {
    ownCopy();
}

ResponseData::ResponseData(int module, int command, int length, const char* bytes)
    : ResponseData(module, command, 0, length, bytes) {}

ResponseData::ResponseData(int module, int command, int extra, int length, const char* bytes)
    : length_(bytes && length > 0 ? length : 0), bytes_(length_ > 0 ? bytes : nullptr), module_(module),
      command_(command), extra_(extra) {}

ResponseData::~ResponseData() = default;

void ResponseData::ownCopy() {
    length_ = static_cast<int>(ownPayload_.size());
    bytes_ = ownPayload_.data();
}

ResponseData* ResponseData::create(int module, int command, int extra, int length, const char* bytes) {
    auto* response = new (std::nothrow) ResponseData(module, command, extra, length, bytes);
    if (response)
        response->autorelease();
    return response;
}

ResponseData* ResponseData::copyWithZone() const {
    return new ResponseData(module_, command_, extra_, getBuffer());
}

void ResponseData::copyFrom(ResponseData* other) {
    if (!other || other == this)
        return;
    module_ = other->module_;
    command_ = other->command_;
    extra_ = other->extra_;
    length_ = other->length_;
    bytes_ = other->bytes_;
}

std::string ResponseData::getBuffer() const {
    return bytes_ && length_ > 0 ? std::string(bytes_, static_cast<size_t>(length_)) : std::string();
}
