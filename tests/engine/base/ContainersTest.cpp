/*
 * Tests the reference-counted containers and the value objects stored in them. The container tests
 * count living objects: loose() leaves an object's creating reference to the release pool, so
 * after a drain only the containers keep it alive, and Counted::alive shows whether they took and
 * gave back the right references. Containers from create() belong to the pool too, so a test that
 * drains midway retains them first and releases them at its end. The fixture drains the shared
 * pool around its tests, so that objects pooled by one are not counted in the next.
 */
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Values.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::ObjectArray;
using engine::RefCounted;
using engine::StringValue;

// Counts living instances, so that a missing or extra release shows.
struct Counted : RefCounted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

class Containers : public ::testing::Test {
protected:
    void SetUp() override {
        // Drain before the reset: a Counted still in the pool would otherwise die during the test
        // and pull the count below its true value.
        engine::ReleasePool::shared().drain();
        Counted::alive = 0;
    }
    void TearDown() override {
        // Objects and containers that a test left to the pool die only in this drain, so whatever
        // is alive after it was leaked.
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(Counted::alive, 0);
    }
    // An object whose only reference will be the container's.
    static Counted* loose() { return static_cast<Counted*>((new Counted())->autorelease()); }
};

TEST_F(Containers, ArrayHoldsItsElementsUntilTheyLeave) {
    ObjectArray* array = ObjectArray::create();
    Counted* a = loose();
    Counted* b = loose();
    Counted* c = loose();
    array->add(a);
    array->add(c);
    array->insert(b, 1);
    array->insert(a, 99); // past the end: appended
    // The pool owns the array as well; without this retain the drain would destroy it along with
    // its elements.
    array->retain();
    engine::ReleasePool::shared().drain(); // the array now holds the only references

    // The order is now a, b, c, a: inserting b at 1 moved c to 2, and index 99 became 3.
    ASSERT_EQ(array->count(), 4u);
    EXPECT_EQ(array->at(0), a);
    EXPECT_EQ(array->at(1), b);
    EXPECT_EQ(array->at(2), c);
    EXPECT_EQ(array->last(), a);
    EXPECT_EQ(array->at(4), nullptr);
    // -1 turns into the largest size_t, so a bounds check that added one to the index would wrap
    // to zero and let it through.
    EXPECT_EQ(array->at(static_cast<std::size_t>(-1)), nullptr);
    EXPECT_EQ(array->indexOf(c), 2u);
    // Three objects fill four entries, because a is held twice.
    EXPECT_EQ(Counted::alive, 3);

    // Leaves b, c, a. The last entry still holds a, so it stays alive and is now found at index 2.
    EXPECT_TRUE(array->remove(a)); // the first occurrence only
    EXPECT_EQ(array->indexOf(a), 2u);
    array->removeAt(0); // b's last reference
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_FALSE(array->contains(b));
    array->removeAt(7); // outside: nothing
    EXPECT_EQ(array->count(), 2u);

    // Counts the visited elements that are a or c; the array holds c and a here, so both must be
    // seen.
    int seen = 0;
    for (RefCounted* element : *array)
        seen += element == a || element == c;
    EXPECT_EQ(seen, 2);

    array->clear();
    EXPECT_EQ(Counted::alive, 0);
    array->release();
}

TEST_F(Containers, ArrayRefusesNullAndReplacesSafely) {
    testsupport::LogCapture log;
    ObjectArray* array = ObjectArray::create();
    array->add(nullptr);
    array->insert(nullptr, 0);
    EXPECT_EQ(array->count(), 0u);
    // Each refused null writes one log line, one for add and one for insert.
    EXPECT_EQ(log.lines().size(), 2u);

    Counted* only = loose();
    array->add(only);
    array->retain();
    engine::ReleasePool::shared().drain(); // the array now holds the only reference
    // The array has the only reference, so releasing the old element before retaining the new one
    // would destroy the object being stored.
    array->replaceAt(0, only);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(array->at(0), only);

    // The copy takes references of its own: releasing the original destroys that array, yet the
    // element lives on. The copy itself goes with the drain in TearDown.
    ObjectArray* copy = ObjectArray::createCopy(array);
    array->release();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(copy->at(0), only);
}

TEST_F(Containers, DictionariesHoldValuesAndReplaceThem) {
    engine::StringDictionary* strings = engine::StringDictionary::create();
    engine::IntDictionary* numbers = engine::IntDictionary::create();
    Counted* first = loose();
    Counted* second = loose();
    strings->set("k", first);
    strings->set("k", first); // same object again: must survive the swap
    numbers->set(-3, second);
    numbers->set(10, first);
    strings->retain();
    numbers->retain();
    engine::ReleasePool::shared().drain();

    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(strings->get("k"), first);
    EXPECT_EQ(strings->get("absent"), nullptr);
    EXPECT_EQ(numbers->keys(), (std::vector<std::int64_t>{-3, 10}));

    strings->set("k", second);
    EXPECT_EQ(strings->count(), 1u);
    EXPECT_EQ(Counted::alive, 2); // first is still held by numbers
    // strings gave up first when its key was set to second, so this removes the last reference and
    // first dies.
    numbers->remove(10);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_FALSE(numbers->remove(10));

    // Both dictionaries hold second by now, so it survives this release and dies with the next
    // one.
    strings->release();
    numbers->release();
}

// The number readers skip leading spaces, take the number at the start and ignore what follows;
// text without one gives 0. The flag follows its own rule: a zero number and the words "no" and
// "FALSE" are false, but "abc" is true although its number is 0.
TEST(StringValueReaders, ParseTheLeadingNumber) {
    struct Case {
        const char* text;
        int integer;
        double real;
        bool flag;
    };
    const Case cases[] = {
        {"42", 42, 42, true},
        {"  -7 apples", -7, -7, true},
        {"3.75", 3, 3.75, true},
        {"abc", 0, 0, true},
        {"", 0, 0, false},
        {"0", 0, 0, false},
        {"0.0", 0, 0, false},
        {" FALSE ", 0, 0, false},
        {"no", 0, 0, false},
        {"Yes", 0, 0, true},
        {"99999999999", 2147483647, 99999999999.0, true},
    };
    for (const Case& c : cases) {
        StringValue value(c.text);
        EXPECT_EQ(value.intValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(value.doubleValue(), c.real) << c.text;
        EXPECT_EQ(value.boolValue(), c.flag) << c.text;
    }
    // The same text makes intValue() stop at 2147483647 in the table above; 64 bits hold it whole.
    EXPECT_EQ(StringValue("99999999999").int64Value(), 99999999999LL);
}

// The result has 5002 characters, so formatting into a shorter fixed buffer would cut it.
TEST(StringValueReaders, FormatHasNoLengthLimit) {
    std::string longWord(5000, 'x');
    StringValue* value = StringValue::createWithFormat("%d:%s", 7, longWord.c_str());
    EXPECT_EQ(value->text(), "7:" + longWord);
    // This test has no fixture to drain the pool, so it frees the created value itself.
    engine::ReleasePool::shared().drain();
}

// A reader gives its fallback when the key is absent, when the object is not a value, or when a
// number is asked of text without one. So "north" gives -1 here, where StringValue::intValue()
// gives 0 for such text.
TEST_F(Containers, TypedReadersConvertBetweenValueKinds) {
    // Nothing drains the pool before TearDown, so row and its contents need no retain.
    engine::StringDictionary* row = engine::StringDictionary::create();
    row->set("text", StringValue::create("12.5"));
    row->set("word", StringValue::create("north"));
    row->set("int", engine::IntegerValue::create(-40));
    row->set("real", engine::FloatValue::create(0.1));
    row->set("flag", engine::BoolValue::create(true));
    row->set("node", loose());
    engine::StringDictionary* inner = engine::StringDictionary::create();
    row->set("dict", inner);
    row->set("list", ObjectArray::create());

    struct Case {
        const char* key;
        std::string text;
        int integer;
        double real;
        bool flag;
    };
    // Fallbacks are "-", -1, -1.5 and false.
    const Case cases[] = {
        {"text", "12.5", 12, 12.5, true}, {"word", "north", -1, -1.5, true}, {"int", "-40", -40, -40, true},
        {"real", "0.1", 0, 0.1, true},    {"flag", "true", 1, 1, true},      {"node", "-", -1, -1.5, false},
        {"absent", "-", -1, -1.5, false},
    };
    // The "real" row shows a conversion, not a fallback: 0.1 as an integer is cut to 0, while the
    // fallback would be -1.
    for (const Case& c : cases) {
        EXPECT_EQ(row->stringFor(c.key, "-"), c.text) << c.key;
        EXPECT_EQ(row->intFor(c.key, -1), c.integer) << c.key;
        EXPECT_DOUBLE_EQ(row->doubleFor(c.key, -1.5), c.real) << c.key;
        EXPECT_EQ(row->boolFor(c.key, false), c.flag) << c.key;
    }
    EXPECT_EQ(row->dictionaryFor("dict"), inner);
    // Asking for the wrong kind of container gives null, so the stored object's type is checked
    // before it is handed out.
    EXPECT_EQ(row->dictionaryFor("list"), nullptr);
    EXPECT_NE(row->arrayFor("list"), nullptr);
    EXPECT_EQ(row->arrayFor("text"), nullptr);
}

} // namespace
