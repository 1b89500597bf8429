/*
 * Keeps an ordered list of record pointers and decides, on removal, whether the record behind a
 * pointer is deleted as well. Removals take the pointer out first and then look for another
 * occurrence in the same array, which is what keeps a record stored twice from being deleted
 * twice. Changes to the list end in touch(), which gives the array a fresh number from a counter
 * shared by all arrays. Readers compare that number to learn whether an index they built is stale,
 * so a new mutating method must call touch() too.
 */
#include "data/XDataArray.h"

#include "data/XDataObject.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <unordered_set>

namespace {
// Incremented before use, so the first array gets 1 and the initial 0 never marks a constructed
// array.
std::uint64_t nextRevision = 0;
} // namespace

XDataArray::XDataArray() {
    touch();
}

// Both arrays then point to the same records. A deleting removal looks for other holders in its
// own array only, so deleting through one of them leaves dangling pointers in the other.
XDataArray::XDataArray(XDataArray* other) {
    if (other)
        objects_ = other->objects_;
    touch();
}

XDataArray::XDataArray(XDataObject* first, ...) {
    va_list args;
    va_start(args, first);
    // A null argument ends the list, so null elements cannot be stored this way; a null first
    // argument gives an empty array.
    for (XDataObject* object = first; object; object = va_arg(args, XDataObject*))
        objects_.push_back(object);
    va_end(args);
    touch();
}

XDataArray::~XDataArray() = default;

void XDataArray::touch() {
    revision_ = ++nextRevision;
}

XDataObject* XDataArray::objectAtIndex(int index) const {
    if (index < 0 || index >= count()) {
        engine::log("XDataArray::objectAtIndex: index %d outside 0..%d", index, count() - 1);
        return nullptr;
    }
    return objects_[static_cast<size_t>(index)];
}

XDataObject* XDataArray::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

int XDataArray::indexOfObject(const XDataObject* object) const {
    if (!object)
        return -1;
    int found = -1;
    // The scan runs to the end instead of stopping at a match, so the last occurrence wins: in [A,
    // B, A], A is found at 2.
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] == object)
            found = static_cast<int>(i);
    }
    return found;
}

void XDataArray::addObject(XDataObject* object) {
    objects_.push_back(object);
    touch();
}

void XDataArray::insertObject(XDataObject* object, int index) {
    if (index < 0 || index > count()) {
        engine::log("XDataArray::insertObject: index %d outside 0..%d", index, count());
        return;
    }
    // An index equal to count() is allowed and appends.
    objects_.insert(objects_.begin() + index, object);
    touch();
}

void XDataArray::addObjectsFromArray(XDataArray* other) {
    if (!other)
        return;
    // Copy first: the other array may be this one.
    std::vector<XDataObject*> added = other->objects_;
    objects_.insert(objects_.end(), added.begin(), added.end());
    touch();
}

// Must be called after the pointer has left objects_; otherwise the search would find the element
// being removed and never delete it.
void XDataArray::deleteIfNotHeld(XDataObject* object, bool deleteObject) {
    if (deleteObject && object && std::find(objects_.begin(), objects_.end(), object) == objects_.end())
        delete object;
}

// Does not check the index: callers pass one that is already known to be in range.
void XDataArray::removeAt(int index, bool deleteObject) {
    XDataObject* object = objects_[static_cast<size_t>(index)];
    objects_.erase(objects_.begin() + index);
    touch();
    deleteIfNotHeld(object, deleteObject);
}

void XDataArray::removeLastObject(bool deleteObject) {
    if (objects_.empty())
        return;
    removeAt(count() - 1, deleteObject);
}

void XDataArray::removeAllObjects(bool deleteObject) {
    if (objects_.empty())
        return;
    std::vector<XDataObject*> removed;
    // The array is emptied before the first delete, so it holds no pointer to a deleted record
    // while the loop below runs.
    removed.swap(objects_);
    touch();
    if (!deleteObject)
        return;
    // Back to front, each record once: a record stored twice is deleted when its front-most
    // occurrence goes, as removing one element at a time would do.
    std::unordered_set<XDataObject*> later;
    std::vector<bool> lastToGo(removed.size(), false);
    // insert() reports true for the first sighting of a pointer, which marks its front-most
    // position. For [A, B, A] the flags are true, true, false, so the loop below deletes B and
    // then A, once each. Null elements are never marked.
    for (size_t i = 0; i < removed.size(); ++i)
        lastToGo[i] = removed[i] && later.insert(removed[i]).second;
    for (size_t i = removed.size(); i-- > 0;) {
        if (lastToGo[i])
            delete removed[i];
    }
}

void XDataArray::removeObjectAtIndex(int index, bool deleteObject) {
    if (index < 0 || index >= count())
        return;
    removeAt(index, deleteObject);
}

void XDataArray::removeObject(XDataObject* object, bool deleteObject) {
    // Null gives -1, so stored null elements cannot be removed here; removeObjectAtIndex can do
    // that.
    const int index = indexOfObject(object);
    if (index < 0)
        return;
    removeAt(index, deleteObject);
}

void XDataArray::removeObjectsInArray(XDataArray* other, bool deleteObject) {
    if (!other)
        return;
    // Copy first: the other array may be this one.
    const std::vector<XDataObject*> removed = other->objects_;
    // An element of the other array takes out one occurrence, the last: removing [A] from [A, B,
    // A] leaves [A, B]. After a deleting call, a separate other array still holds the pointers of
    // the deleted records.
    for (XDataObject* object : removed)
        removeObject(object, deleteObject);
}

void XDataArray::replaceObjectAtIndex(int index, XDataObject* object, bool deleteObject) {
    if (index < 0 || index >= count()) {
        engine::log("XDataArray::replaceObjectAtIndex: index %d outside 0..%d", index, count() - 1);
        return;
    }
    XDataObject* old = objects_[static_cast<size_t>(index)];
    // The new pointer goes in before the old one is checked, so replacing a record with itself
    // finds it still held and does not delete it.
    objects_[static_cast<size_t>(index)] = object;
    touch();
    deleteIfNotHeld(old, deleteObject);
}

void XDataArray::exchangeObjectAtIndex(int index1, int index2) {
    if (index1 < 0 || index1 >= count() || index2 < 0 || index2 >= count()) {
        engine::log("XDataArray::exchangeObjectAtIndex: %d or %d outside 0..%d", index1, index2, count() - 1);
        return;
    }
    std::swap(objects_[static_cast<size_t>(index1)], objects_[static_cast<size_t>(index2)]);
    touch();
}

void XDataArray::exchangeObject(XDataObject* object1, XDataObject* object2) {
    const int index1 = indexOfObject(object1);
    const int index2 = indexOfObject(object2);
    if (index1 < 0 || index2 < 0)
        return;
    exchangeObjectAtIndex(index1, index2);
}

void XDataArray::reverseObjects() {
    std::reverse(objects_.begin(), objects_.end());
    touch();
}
