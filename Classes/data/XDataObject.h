#pragma once

#include <string>

// The base record of every game data record and of every design-table row: a few generic
// values and an owned text. A plain object: no reference counting and no copying; whoever
// creates a record owns it. Subclasses add their fields after these and free what they own in
// their own destructor, so deleting through the base destroys the whole record.
class XDataObject {
public:
    XDataObject();
    virtual ~XDataObject();
    XDataObject(const XDataObject&) = delete;
    XDataObject& operator=(const XDataObject&) = delete;

    // Replace the text with a copy of the characters up to the first zero byte (null: empty).
    void setString(const char* text);
    void setString(std::string* text);
    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }

    int intValueX() const { return intValue; }
    float floatValueX() const { return floatValue; }
    double doubleValueX() const { return doubleValue; }
    bool boolValueX() const { return boolValue; }
    void setIntValue(int value) { intValue = value; }
    void setFloatValue(float value) { floatValue = value; }
    void setDoubleValue(double value) { doubleValue = value; }
    void setBoolValue(bool value) { boolValue = value; }

    // Generic values, written directly by the owner (lists of plain ids keep the id in intValue).
    int intValue = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;
    bool boolValue = false;
    long long longValue = 0;

private:
    std::string text_;
};
