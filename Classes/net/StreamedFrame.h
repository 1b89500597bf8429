#pragma once

#include "net/ResponseData.h"

// A frame longer than what one read brings, in the form the server writes (module, command and server time around
// the body): once the envelope's bytes before the body are in, the record that will carry the body is made and the
// body's bytes are copied into it straight from the reads, so that they are copied once. The few envelope bytes
// before and after the body are kept to read its other fields at the end. One per connection, used again for each
// such frame.
struct StreamedFrame {
    StreamedFrame() = default;
    StreamedFrame(const StreamedFrame&) = delete;
    StreamedFrame& operator=(const StreamedFrame&) = delete;
    ~StreamedFrame() { reset(); }

    // Drops the record of a frame not finished.
    void reset() {
        if (response)
            response->release();
        response = nullptr;
        active = false;
    }
    bool complete() const { return bodyFilled == bodyLength && tailFilled == tailLength; }

    // The envelope's bytes before the body (the server writes module and command there) and after it (its time).
    static constexpr int kMostHeadBytes = 96;
    static constexpr int kMostTailBytes = 32;

    bool active = false;
    ResponseData* response = nullptr; // owned until handed to the queue
    char* body = nullptr;
    int bodyLength = 0;
    int bodyFilled = 0;
    char head[kMostHeadBytes]; // the envelope up to the body (its field tag and length included)
    int headLength = 0;
    int fieldsLength = 0; // the head's fields before the body's tag
    char tail[kMostTailBytes]; // the envelope after the body, as it comes in
    int tailLength = 0;
    int tailFilled = 0;
    int frameLength = 0;
};
