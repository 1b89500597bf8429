// UTF-8 from players and the server: the decoder and the helpers that cut texts, and a text
// field taking the bytes as input-method pieces and deleting them again.
#include "engine/base/RefCounted.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextField.h"
#include "fuzz/FuzzSupport.h"

// Each trap states one rule that must hold for arbitrary bytes, so a broken rule stops the run at
// the check that found it. Results that are not compared are called only to see that they return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string clean = engine::Utf8::sanitize(text);
    if (!engine::Utf8::isValid(clean))
        __builtin_trap();
    engine::Utf8::decode(text);
    engine::Utf8::characters(text);
    engine::Utf8::characterCount(text);
    const std::size_t last = engine::Utf8::lastCharacterLength(text);
    if (last > text.size())
        __builtin_trap();
    // Cuts of 0 to 7 bytes are tried, never more than the text holds, so `text.size() - bytes`
    // cannot wrap: a 3-byte text gets 0, 1, 2 and 3.
    for (std::size_t bytes = 0; bytes <= text.size() && bytes < 8; ++bytes) {
        if (engine::Utf8::wholeCharacterTail(text, bytes) > text.size())
            __builtin_trap();
        const std::string start = engine::Utf8::prefix(text, text.size() - bytes);
        if (start.size() > text.size() - bytes || text.compare(0, start.size(), start) != 0 ||
            (engine::Utf8::isValid(text) && !engine::Utf8::isValid(start)))
            __builtin_trap();
    }
    if (engine::Utf8::encode(engine::Utf8::decode(clean)) != clean)
        __builtin_trap();

    // The extra reference keeps the one field alive across runs, past the drain below;
    // `setString("")` gives each run an empty start.
    static engine::TextField* field = [] {
        engine::TextField* f = engine::TextField::create("", "", 20.f);
        f->retain();
        return f;
    }();
    field->setString("");
    // Steps of 7 bytes can split a character: with 3-byte characters the first piece ends one byte
    // into the third.
    for (std::size_t at = 0; at < text.size(); at += 7)
        field->insertText(text.substr(at, 7));
    field->characterCount();
    for (std::size_t i = 0; i < 4 && !field->string().empty(); ++i)
        field->deleteBackward(i + 1);
    if (!engine::Utf8::isValid(field->string()) && engine::Utf8::isValid(text))
        __builtin_trap();
    engine::ReleasePool::shared().drain();
    return 0;
}
