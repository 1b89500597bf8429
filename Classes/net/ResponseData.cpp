#include "net/ResponseData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>
#include <new>
#include <utility>

namespace {

// Every block starts with this header, which tells the pool's size class of the block (or -1 for a heap block).
struct alignas(std::max_align_t) BlockHeader {
    int sizeClass;
};

// Blocks of more than 128 bytes, in size classes four to each doubling (160, 192, 224, 256 bytes, 320 bytes, ...
// 64 KB: the largest frame with its record fits), kept when released up to a bound on the kept bytes and handed out
// again for the next records of their class: a burst of frames then costs no trip through the heap's bins, which its
// per-thread caches (a few blocks of a size) do not spare. Smaller blocks stay with the heap. Records are made on the
// receive thread and released on the main thread, hence the lock; a thread that makes records takes kept blocks a
// few at a time into its own magazine, so that a burst costs one lock per few records rather than one each.
class BlockPool {
public:
    static constexpr int kClasses = 36;
    static constexpr std::size_t kMostKeptBytes = 8u << 20;
    static constexpr int kMagazineBlocks = 8;

    static BlockPool& shared() {
        static BlockPool* pool = new BlockPool(); // outlives every record, whatever the order of exit
        return *pool;
    }

    void* allocate(std::size_t size) {
        const std::size_t total = size + sizeof(BlockHeader);
        const int sizeClass = classOf(total);
        void* block = sizeClass >= 0 ? magazine().take(*this, sizeClass) : nullptr;
        if (!block)
            block = std::malloc(sizeClass >= 0 ? blockBytes(sizeClass) : total);
        if (!block)
            return nullptr;
        static_cast<BlockHeader*>(block)->sizeClass = sizeClass;
        return static_cast<BlockHeader*>(block) + 1;
    }

    void release(void* memory) {
        if (memory)
            keep(static_cast<BlockHeader*>(memory) - 1);
    }

private:
    // A thread's blocks taken from the kept ones and not yet handed out; given back when the thread ends.
    struct Magazine {
        void* blocks[kClasses][kMagazineBlocks];
        int counts[kClasses] = {};

        ~Magazine() {
            for (int c = 0; c < kClasses; ++c)
                while (counts[c] > 0)
                    shared().keep(static_cast<BlockHeader*>(blocks[c][--counts[c]]));
        }
        // A kept block of the class, refilling the magazine from the pool when it is empty; null when none is kept.
        void* take(BlockPool& pool, int sizeClass) {
            if (counts[sizeClass] == 0)
                counts[sizeClass] = pool.takeKept(sizeClass, blocks[sizeClass], kMagazineBlocks);
            return counts[sizeClass] > 0 ? blocks[sizeClass][--counts[sizeClass]] : nullptr;
        }
    };

    static Magazine& magazine() {
        thread_local Magazine own;
        return own;
    }

    // Classes 4k to 4k + 3 hold blocks of 160 to 256 bytes times 2^k: the first to try is the group's whose range
    // holds the size. -1 for blocks of 128 bytes or less and for those above the largest class.
    static int classOf(std::size_t total) {
        if (total <= 128)
            return -1;
        const int group = 64 - __builtin_clzll(static_cast<unsigned long long>(total - 1)) - 8;
        for (int c = std::max(0, 4 * group); c < kClasses; ++c)
            if (total <= blockBytes(c))
                return c;
        return -1;
    }

    // Moves up to `most` kept blocks of the class into `into` (the most recently kept first) and gives how many.
    int takeKept(int sizeClass, void** into, int most) {
        std::lock_guard<std::mutex> guard(lock_);
        std::vector<void*>& kept = free_[sizeClass];
        const int n = static_cast<int>(std::min<std::size_t>(kept.size(), static_cast<std::size_t>(most)));
        for (int i = n - 1; i >= 0; --i) {
            into[i] = kept.back(); // the last taken is handed out first
            kept.pop_back();
        }
        keptBytes_ -= static_cast<std::size_t>(n) * blockBytes(sizeClass);
        return n;
    }

    void keep(BlockHeader* block) {
        const int sizeClass = block->sizeClass;
        if (sizeClass >= 0) {
            std::lock_guard<std::mutex> guard(lock_);
            if (keptBytes_ + blockBytes(sizeClass) <= kMostKeptBytes) {
                free_[sizeClass].push_back(block);
                keptBytes_ += blockBytes(sizeClass);
                return;
            }
        }
        std::free(block);
    }

    // Class c holds blocks of (4 + c % 4 + 1) / 4 x 2^(7 + c / 4) bytes.
    static std::size_t blockBytes(int sizeClass) {
        return (std::size_t(4 + sizeClass % 4 + 1) << (7 + sizeClass / 4)) / 4;
    }

    std::mutex lock_;
    std::vector<void*> free_[kClasses];
    std::size_t keptBytes_ = 0;
};

} // namespace

void* ResponseData::operator new(std::size_t size) {
    if (void* memory = BlockPool::shared().allocate(size))
        return memory;
    throw std::bad_alloc();
}

void* ResponseData::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return BlockPool::shared().allocate(size);
}

void ResponseData::operator delete(void* memory) {
    BlockPool::shared().release(memory);
}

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

ResponseData::ResponseData(int module, int command, int length, CopiedBytes bytes)
    : ResponseData(module, command, 0, length, bytes) {}

ResponseData::ResponseData(int module, int command, int extra, int length, CopiedBytes bytes)
    : ResponseData(module, command, extra,
                   bytes.bytes && length > 0 ? std::string(bytes.bytes, static_cast<std::size_t>(length))
                                             : std::string()) {}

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

ResponseData* ResponseData::received(int module, int command, const char* bytes, int length) {
    const std::size_t size = bytes && length > 0 ? static_cast<std::size_t>(length) : 0;
    auto* response = ::new (operator new(sizeof(ResponseData) + size)) ResponseData();
    char* payload = reinterpret_cast<char*>(response + 1);
    if (size > 0)
        std::memcpy(payload, bytes, size);
    response->module_ = module;
    response->command_ = command;
    response->length_ = static_cast<int>(size);
    response->bytes_ = size > 0 ? payload : nullptr;
    response->inlinePayload_ = true;
    return response;
}

ResponseData* ResponseData::receiving(int length, char** payload) {
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    auto* response = ::new (operator new(sizeof(ResponseData) + size)) ResponseData();
    *payload = reinterpret_cast<char*>(response + 1);
    response->length_ = static_cast<int>(size);
    response->bytes_ = size > 0 ? *payload : nullptr;
    response->inlinePayload_ = true;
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

void ResponseData::copyOwnFrom(ResponseData* other) {
    if (!other || other == this)
        return;
    module_ = other->module_;
    command_ = other->command_;
    extra_ = other->extra_;
    ownPayload_ = other->getBuffer();
    inlinePayload_ = false;
    ownCopy();
}

std::string ResponseData::getBuffer() const {
    return bytes_ && length_ > 0 ? std::string(bytes_, static_cast<size_t>(length_)) : std::string();
}
