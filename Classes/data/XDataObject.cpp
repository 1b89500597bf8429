/*
 * Gives the record base its out-of-line construction, destruction and two null-tolerant text
 * setters.
 */
#include "data/XDataObject.h"

XDataObject::XDataObject() = default;

XDataObject::~XDataObject() = default;

void XDataObject::setString(const char* text) {
    text_.assign(text ? text : "");
}

void XDataObject::setString(std::string* text) {
    text_.assign(text ? text->c_str() : "");
}
