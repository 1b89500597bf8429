#pragma once

#include <cstdint>
#include <vector>

class XDataObject;

// An ordered, growable sequence of record pointers (null pointers may be stored). The array
// deletes a record only when a removal is told to; destroying the array frees only its storage.
// A deleting removal never deletes a record that the array still holds at another position, so
// a record stored twice is deleted once, when its last occurrence goes.
class XDataArray {
public:
    XDataArray();
    // The same element pointers in the same order (no record is copied); null gives an empty array.
    explicit XDataArray(XDataArray* other);
    // The listed records up to the first null argument; the list must end with a null pointer.
    XDataArray(XDataObject* first, ...);
    ~XDataArray();
    XDataArray(const XDataArray&) = delete;
    XDataArray& operator=(const XDataArray&) = delete;

    int count() const { return static_cast<int>(objects_.size()); }
    int capacity() const { return static_cast<int>(objects_.capacity()); }
    // The element at the position; null with a log line when the position is outside the array.
    XDataObject* objectAtIndex(int index) const;
    XDataObject* lastObject() const;
    // The position of the last occurrence of the pointer; -1 for null or an absent pointer.
    int indexOfObject(const XDataObject* object) const;
    bool containsObject(const XDataObject* object) const { return indexOfObject(object) != -1; }

    void addObject(XDataObject* object);
    // Inserts before the position (0 to count()); other positions are refused with a log line.
    void insertObject(XDataObject* object, int index);
    void addObjectsFromArray(XDataArray* other);

    void removeLastObject(bool deleteObject);
    // Removes every element from the back to the front.
    void removeAllObjects(bool deleteObject);
    void removeObjectAtIndex(int index, bool deleteObject);
    // Removes the last occurrence of the record.
    void removeObject(XDataObject* object, bool deleteObject);
    void removeObjectsInArray(XDataArray* other, bool deleteObject);
    void replaceObjectAtIndex(int index, XDataObject* object, bool deleteObject);
    void exchangeObjectAtIndex(int index1, int index2);
    void exchangeObject(XDataObject* object1, XDataObject* object2);
    void reverseObjects();

    // Changes whenever the content changes; no two arrays ever share a value, so a reader can tell
    // that what it derived from an array (a lookup index) still holds.
    std::uint64_t revision() const { return revision_; }

private:
    void touch();
    // Removes the position; deletes the record when asked, unless the array still holds it.
    void removeAt(int index, bool deleteObject);
    void deleteIfNotHeld(XDataObject* object, bool deleteObject);

    std::vector<XDataObject*> objects_;
    std::uint64_t revision_ = 0;
};
