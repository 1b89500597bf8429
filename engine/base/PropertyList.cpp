#include "engine/base/PropertyList.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/Values.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Deeper nesting than any real list is refused rather than risk the stack.
const int kMaxDepth = 256;

class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    // A new object (one reference, owned by the caller) for a value element, or
    // null with `error_` set. Unsupported but well-formed kinds give null without
    // an error.
    RefCounted* readValue(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth) {
            fail("nesting too deep");
            return nullptr;
        }
        const char* kind = node.name();
        if (std::strcmp(kind, "dict") == 0)
            return readDictionary(node, depth);
        if (std::strcmp(kind, "array") == 0)
            return readArray(node, depth);
        if (std::strcmp(kind, "string") == 0)
            return new StringValue(node.text().get());
        if (std::strcmp(kind, "integer") == 0)
            return readInteger(node);
        if (std::strcmp(kind, "real") == 0)
            return readReal(node);
        if (std::strcmp(kind, "true") == 0)
            return new BoolValue(true);
        if (std::strcmp(kind, "false") == 0)
            return new BoolValue(false);
        logAt(LogLevel::Error, "property list %s: <%s> is not supported; value skipped", source_.c_str(), kind);
        return nullptr;
    }

    StringDictionary* readDictionary(pugi::xml_node node, int depth) {
        auto* dictionary = new StringDictionary();
        pugi::xml_node child = firstElement(node);
        while (child && error_.empty()) {
            if (std::strcmp(child.name(), "key") != 0) {
                fail(std::string("<") + child.name() + "> where a <key> belongs");
                break;
            }
            std::string key = child.text().get();
            pugi::xml_node valueNode = nextElement(child);
            if (!valueNode) {
                fail("key \"" + key + "\" has no value");
                break;
            }
            if (Retained<RefCounted> value{readValue(valueNode, depth + 1), adopt})
                dictionary->set(key, value.get());
            child = nextElement(valueNode);
        }
        return finish(dictionary);
    }

    ObjectArray* readArray(pugi::xml_node node, int depth) {
        auto* array = new ObjectArray();
        for (pugi::xml_node child = firstElement(node); child && error_.empty(); child = nextElement(child)) {
            if (Retained<RefCounted> value{readValue(child, depth + 1), adopt})
                array->add(value.get());
        }
        return finish(array);
    }

    const std::string& error() const { return error_; }

private:
    RefCounted* readInteger(pugi::xml_node node) {
        const char* text = node.text().get();
        char* end = nullptr;
        errno = 0;
        long long value = std::strtoll(text, &end, 10);
        if (end == text || !onlyBlanks(end) || errno == ERANGE) {
            fail(std::string("bad integer \"") + text + "\"");
            return nullptr;
        }
        return new IntegerValue(value);
    }

    RefCounted* readReal(pugi::xml_node node) {
        const char* text = node.text().get();
        char* end = nullptr;
        double value = std::strtod(text, &end);
        if (end == text || !onlyBlanks(end)) {
            fail(std::string("bad real \"") + text + "\"");
            return nullptr;
        }
        return new FloatValue(value);
    }

    template <class T> T* finish(T* container) {
        if (error_.empty())
            return container;
        container->release();
        return nullptr;
    }

    static bool onlyBlanks(const char* text) {
        for (; *text; ++text)
            if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
                return false;
        return true;
    }

    static pugi::xml_node firstElement(pugi::xml_node parent) {
        pugi::xml_node child = parent.first_child();
        while (child && child.type() != pugi::node_element)
            child = child.next_sibling();
        return child;
    }

    static pugi::xml_node nextElement(pugi::xml_node node) {
        pugi::xml_node next = node.next_sibling();
        while (next && next.type() != pugi::node_element)
            next = next.next_sibling();
        return next;
    }

    void fail(const std::string& message) {
        if (error_.empty())
            error_ = message;
    }

    std::string source_;
    std::string error_;
};

StringDictionary* emptyDictionary() {
    return StringDictionary::create();
}

} // namespace

StringDictionary* PropertyList::readFile(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    std::string text;
    if (!files.exists(path)) {
        logAt(LogLevel::Error, "property list %s not found; using an empty dictionary", path.c_str());
        return emptyDictionary();
    }
    std::string full = files.fullPathFor(path);
    if (!files.readAll(full, text)) {
        logAt(LogLevel::Error, "property list %s could not be read; using an empty dictionary", path.c_str());
        return emptyDictionary();
    }
    return parse(text, full);
}

StringDictionary* PropertyList::parse(const std::string& xmlText, const std::string& source) {
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        logAt(LogLevel::Error,
              "property list %s is broken (%s at offset %lld); using an empty "
              "dictionary",
              source.c_str(), result.description(), static_cast<long long>(result.offset));
        return emptyDictionary();
    }
    pugi::xml_node top = document.document_element();
    if (top && std::strcmp(top.name(), "plist") == 0)
        top = top.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!top || std::strcmp(top.name(), "dict") != 0) {
        logAt(LogLevel::Error,
              "property list %s has no top-level dictionary; using an empty "
              "dictionary",
              source.c_str());
        return emptyDictionary();
    }
    Reader reader(source);
    StringDictionary* dictionary = reader.readDictionary(top, 0);
    if (!dictionary) {
        logAt(LogLevel::Error, "property list %s is broken (%s); using an empty dictionary", source.c_str(),
              reader.error().c_str());
        return emptyDictionary();
    }
    dictionary->autorelease();
    return dictionary;
}

} // namespace engine
