#include "engine/base/ObjectDictionary.h"

#include "engine/base/Log.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/Values.h"

#include <climits>

namespace engine {

template <class Key> void ObjectMap<Key>::set(const Key& key, RefCounted* object) {
    if (!object) {
        logAt(LogLevel::Error, "dictionary: null value refused");
        return;
    }
    object->retain(); // before releasing the old value, which may be the same
                      // object
    auto [slot, inserted] = entries_.emplace(key, object);
    if (!inserted) {
        RefCounted* old = slot->second;
        slot->second = object;
        old->release();
    }
}

template <class Key> RefCounted* ObjectMap<Key>::get(const Key& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
}

template <class Key> bool ObjectMap<Key>::remove(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end())
        return false;
    RefCounted* object = found->second;
    entries_.erase(found);
    object->release();
    return true;
}

template <class Key> void ObjectMap<Key>::clear() {
    Entries old;
    old.swap(entries_);
    for (auto& entry : old)
        entry.second->release();
}

template <class Key> std::vector<Key> ObjectMap<Key>::keys() const {
    std::vector<Key> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_)
        result.push_back(entry.first);
    return result;
}

template <class Key> std::string ObjectMap<Key>::stringFor(const Key& key, const std::string& fallback) const {
    return valueAsString(get(key), fallback);
}

template <class Key> int ObjectMap<Key>::intFor(const Key& key, int fallback) const {
    std::int64_t value = valueAsInteger(get(key), fallback);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

template <class Key> std::int64_t ObjectMap<Key>::int64For(const Key& key, std::int64_t fallback) const {
    return valueAsInteger(get(key), fallback);
}

template <class Key> float ObjectMap<Key>::floatFor(const Key& key, float fallback) const {
    return static_cast<float>(valueAsDouble(get(key), fallback));
}

template <class Key> double ObjectMap<Key>::doubleFor(const Key& key, double fallback) const {
    return valueAsDouble(get(key), fallback);
}

template <class Key> bool ObjectMap<Key>::boolFor(const Key& key, bool fallback) const {
    return valueAsBool(get(key), fallback);
}

template <class Key> StringDictionary* ObjectMap<Key>::dictionaryFor(const Key& key) const {
    return dynamic_cast<StringDictionary*>(get(key));
}

template <class Key> ObjectArray* ObjectMap<Key>::arrayFor(const Key& key) const {
    return dynamic_cast<ObjectArray*>(get(key));
}

template class ObjectMap<std::string>;
template class ObjectMap<std::int64_t>;

StringDictionary* StringDictionary::create() {
    auto* dictionary = new StringDictionary();
    dictionary->autorelease();
    return dictionary;
}

StringDictionary* StringDictionary::createCopy(const StringDictionary* source) {
    StringDictionary* dictionary = create();
    if (source)
        for (const auto& entry : *source)
            dictionary->set(entry.first, entry.second);
    return dictionary;
}

IntDictionary* IntDictionary::create() {
    auto* dictionary = new IntDictionary();
    dictionary->autorelease();
    return dictionary;
}

IntDictionary* IntDictionary::createCopy(const IntDictionary* source) {
    IntDictionary* dictionary = create();
    if (source)
        for (const auto& entry : *source)
            dictionary->set(entry.first, entry.second);
    return dictionary;
}

} // namespace engine
