#pragma once

#include "engine/base/RefCounted.h"

#include <cstddef>
#include <vector>

namespace engine {

// An ordered list of engine objects. The array holds one reference to each
// element while it is in the array; null elements are refused. Main thread
// only.
class ObjectArray : public RefCounted {
public:
    using const_iterator = std::vector<RefCounted*>::const_iterator;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    ObjectArray() = default;
    ~ObjectArray() override;

    // Autoreleased new arrays; the copy holds the same elements (a shallow copy).
    static ObjectArray* create();
    static ObjectArray* createCopy(const ObjectArray* source);

    void add(RefCounted* object);
    // Inserts before `index`; an index past the end appends.
    void insert(RefCounted* object, std::size_t index);
    // Replaces the element at `index`; outside the array nothing happens.
    void replaceAt(std::size_t index, RefCounted* object);

    // Null when `index` lies outside the array.
    RefCounted* at(std::size_t index) const;
    // The element at `index` when it is a T, else null.
    template <class T> T* atAs(std::size_t index) const { return dynamic_cast<T*>(at(index)); }
    RefCounted* first() const { return at(0); }
    RefCounted* last() const { return objects_.empty() ? nullptr : objects_.back(); }

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }

    // Removes the first occurrence; false when the object is not in the array.
    bool remove(RefCounted* object);
    // Removes every occurrence and returns how many were removed.
    std::size_t removeAll(RefCounted* object);
    // Outside the array nothing happens.
    void removeAt(std::size_t index);
    void removeLast();
    void clear();

    bool contains(const RefCounted* object) const { return indexOf(object) != npos; }
    // Index of the first occurrence, or npos.
    std::size_t indexOf(const RefCounted* object) const;

    // Iteration over the elements. Changing the array while iterating invalidates
    // iterators.
    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }

private:
    std::vector<RefCounted*> objects_;
};

} // namespace engine
