#pragma once

#include "engine/base/RefCounted.h"

#include <cstddef>
#include <new>
#include <string>

// One received response: module, command, the extra flag (1 marks an error reply re-posted in the
// name of the request it answers) and the payload bytes. The payload is either the record's own
// copy or bytes borrowed from someone else (records made for scripts); a borrowing record is only
// valid while the owner of the bytes lives.
class ResponseData : public engine::RefCounted {
public:
    ResponseData();
    // Own a copy of the payload; extra flag 0 unless given.
    ResponseData(int module, int command, std::string payload);
    ResponseData(int module, int command, int extra, std::string payload);
    // Borrow `length` bytes; extra flag 0 unless given.
    ResponseData(int module, int command, int length, const char* bytes);
    ResponseData(int module, int command, int extra, int length, const char* bytes);
    // Bytes the caller does not keep alive (a script's string): the record owns a copy of the
    // first `length` of them, which the caller guarantees to exist.
    struct CopiedBytes {
        const char* bytes = nullptr;
    };
    ResponseData(int module, int command, int length, CopiedBytes bytes);
    ResponseData(int module, int command, int extra, int length, CopiedBytes bytes);
    ~ResponseData() override;

    // The borrowing form, handed to the release pool.
    static ResponseData* create(int module, int command, int extra, int length, const char* bytes);
    // A record that owns a copy of the payload kept in the same allocation as itself (one allocation per received
    // frame); reference count 1, owned by the caller.
    static ResponseData* received(int module, int command, const char* bytes, int length);
    // The same with room for `length` payload bytes that the caller writes at `*payload` (a body copied from the reads
    // that bring it); module and command are set once the frame is complete.
    static ResponseData* receiving(int length, char** payload);
    void setEvents(int module, int command) {
        module_ = module;
        command_ = command;
    }
    // Records live in blocks of their own allocator: the smallest come from the heap, the others from blocks that
    // released records hand back for the next records of their size (at most 8 MB of them are kept).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory);

    // A new record (reference count 1, owned by the caller) with the same values that owns a copy
    // of the payload bytes.
    ResponseData* copyWithZone() const;
    // Takes the other's values and borrows its payload bytes.
    void copyFrom(ResponseData* other);
    // The same with a copy of the payload that this record owns (for a caller that cannot tell
    // how long the other record lives: a script).
    void copyOwnFrom(ResponseData* other);

    // A copy of the own payload; empty for a record that borrows its bytes.
    std::string getData() const { return inlinePayload_ ? getBuffer() : ownPayload_; }

    int getEvent1() const { return module_; }
    int getEvent2() const { return command_; }
    int getState() const { return extra_; }
    int getLen() const { return length_; }
    // The payload bytes, own or borrowed, as a string of getLen() bytes.
    std::string getBuffer() const;
    const char* payloadBytes() const { return bytes_; }

private:
    void ownCopy();

    int length_ = 0;
    const char* bytes_ = nullptr;
    std::string ownPayload_;
    int module_ = 0;
    int command_ = 0;
    int extra_ = 0;
    bool inlinePayload_ = false;
};
