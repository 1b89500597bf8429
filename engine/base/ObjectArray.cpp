#include "engine/base/ObjectArray.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

ObjectArray::~ObjectArray() {
    clear();
}

ObjectArray* ObjectArray::create() {
    auto* array = new ObjectArray();
    array->autorelease();
    return array;
}

ObjectArray* ObjectArray::createCopy(const ObjectArray* source) {
    ObjectArray* array = create();
    if (source)
        for (RefCounted* object : *source)
            array->add(object);
    return array;
}

void ObjectArray::add(RefCounted* object) {
    if (!object) {
        logAt(LogLevel::Error, "ObjectArray: null element refused");
        return;
    }
    object->retain();
    objects_.push_back(object);
}

void ObjectArray::insert(RefCounted* object, std::size_t index) {
    if (!object) {
        logAt(LogLevel::Error, "ObjectArray: null element refused");
        return;
    }
    object->retain();
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(std::min(index, objects_.size())), object);
}

void ObjectArray::replaceAt(std::size_t index, RefCounted* object) {
    if (!object) {
        logAt(LogLevel::Error, "ObjectArray: null element refused");
        return;
    }
    if (index >= objects_.size())
        return;
    object->retain(); // before the release, in case it is the same object
    RefCounted* old = objects_[index];
    objects_[index] = object;
    old->release();
}

RefCounted* ObjectArray::at(std::size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

bool ObjectArray::remove(RefCounted* object) {
    std::size_t index = indexOf(object);
    if (index == npos)
        return false;
    removeAt(index);
    return true;
}

std::size_t ObjectArray::removeAll(RefCounted* object) {
    std::size_t removed = 0;
    while (remove(object))
        ++removed;
    return removed;
}

void ObjectArray::removeAt(std::size_t index) {
    if (index >= objects_.size())
        return;
    RefCounted* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release(); // after the erase: its destructor may look at this array
}

void ObjectArray::removeLast() {
    if (!objects_.empty())
        removeAt(objects_.size() - 1);
}

void ObjectArray::clear() {
    std::vector<RefCounted*> old;
    old.swap(objects_);
    for (RefCounted* object : old)
        object->release();
}

std::size_t ObjectArray::indexOf(const RefCounted* object) const {
    auto found = std::find(objects_.begin(), objects_.end(), object);
    return found == objects_.end() ? npos : static_cast<std::size_t>(found - objects_.begin());
}

} // namespace engine
