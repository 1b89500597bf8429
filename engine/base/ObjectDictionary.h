#pragma once

#include "engine/base/RefCounted.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class ObjectArray;
class StringDictionary;

// A map from keys to engine objects, holding one reference to each value.
// Setting a key again replaces its value; null values are refused (use remove).
// Keys iterate in ascending order. Main thread only.
template <class Key> class ObjectMap : public RefCounted {
public:
    using Entries = std::map<Key, RefCounted*>;
    using const_iterator = typename Entries::const_iterator;

    ObjectMap() = default;
    ~ObjectMap() override { clear(); }

    void set(const Key& key, RefCounted* object);
    // Null when the key is absent.
    RefCounted* get(const Key& key) const;
    template <class T> T* getAs(const Key& key) const { return dynamic_cast<T*>(get(key)); }
    bool has(const Key& key) const { return entries_.count(key) != 0; }
    // False when the key was absent.
    bool remove(const Key& key);
    void clear();

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Key> keys() const;

    // Typed readers: values of the engine value kinds convert between text and
    // numbers (see valueAsString and the others in Values.h); an absent key or
    // another kind of object gives the fallback.
    std::string stringFor(const Key& key, const std::string& fallback = std::string()) const;
    int intFor(const Key& key, int fallback = 0) const;
    std::int64_t int64For(const Key& key, std::int64_t fallback = 0) const;
    float floatFor(const Key& key, float fallback = 0) const;
    double doubleFor(const Key& key, double fallback = 0) const;
    bool boolFor(const Key& key, bool fallback = false) const;
    // Null when absent or not of that kind.
    StringDictionary* dictionaryFor(const Key& key) const;
    ObjectArray* arrayFor(const Key& key) const;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
};

extern template class ObjectMap<std::string>;
extern template class ObjectMap<std::int64_t>;

// String-keyed dictionary of engine objects (property lists, design rows).
class StringDictionary : public ObjectMap<std::string> {
public:
    // Autoreleased new dictionaries; the copy holds the same values (a shallow
    // copy).
    static StringDictionary* create();
    static StringDictionary* createCopy(const StringDictionary* source);
};

// Integer-keyed dictionary of engine objects (records split by field position,
// ids).
class IntDictionary : public ObjectMap<std::int64_t> {
public:
    static IntDictionary* create();
    static IntDictionary* createCopy(const IntDictionary* source);
};

} // namespace engine
