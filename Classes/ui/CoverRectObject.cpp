/*
 * Builds a rectangle object from its left and bottom edges and its size, taking the values
 * unchecked.
 */
#include "ui/CoverRectObject.h"

CoverRectObject* CoverRectObject::create(float x, float y, float width, float height) {
    return engine::createAutoreleased<CoverRectObject>(x, y, width, height);
}

bool CoverRectObject::init(float left, float bottom, float w, float h) {
    x = left;
    y = bottom;
    width = w;
    height = h;
    return true;
}
