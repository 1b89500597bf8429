// Engine objects that scripts still hold after the native side destroyed them: the script's value
// must fail with a Lua error instead of reaching freed memory, and must not turn into whatever
// object comes next at the same address.
#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptEngine.h"
#include "tests/support/ScriptTestSupport.h"

#include <cstddef>
#include <new>
#include <string>

namespace {

class ScriptObjectLifetimeTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
    }

    // Hands the object to the scripts as the global of that name, as native callers do.
    void setGlobalObject(const char* name, engine::RefCounted* object, const char* type) {
        engine::ScriptEngine* engine = engine::ScriptEngine::shared();
        engine->pushObject(object, type);
        engine->setGlobal(name);
    }
};

// One block of memory that every object below is built in, so that a new object is sure to get
// the address of the one destroyed before it (the allocator, and AddressSanitizer, would not).
alignas(std::max_align_t) unsigned char slot[sizeof(engine::Node) > sizeof(engine::Layer) ? sizeof(engine::Node)
                                                                                          : sizeof(engine::Layer)];
bool slotInUse = false;

template <class Base> class InSlot : public Base {
public:
    static void* operator new(std::size_t size) {
        if (slotInUse || size > sizeof(slot))
            throw std::bad_alloc();
        slotInUse = true;
        return slot;
    }
    static void operator delete(void*) { slotInUse = false; }
};

TEST_F(ScriptObjectLifetimeTest, ACallOnANodeDestroyedNativelyIsAScriptError) {
    ASSERT_EQ(run("held = engine.Node:create(); held:setTag(7)"), "");
    ASSERT_EQ(eval("held:tag()"), "7");
    engine::ReleasePool::shared().drain(); // the creator's reference was the only one

    const std::string error = run("held:setTag(8)");
    EXPECT_NE(error.find("attempt to use a destroyed object"), std::string::npos) << error;
    EXPECT_NE(eval("held:tag()").find("destroyed object"), std::string::npos);
    // Passed as an argument, it is refused like any value that is no node.
    ASSERT_EQ(run("parent = engine.Node:create()"), "");
    EXPECT_NE(run("parent:addChild(held)"), "");
    EXPECT_EQ(eval("parent:childCount()"), "0");
    EXPECT_EQ(run("collectgarbage('collect')"), "");
}

TEST_F(ScriptObjectLifetimeTest, AnObjectAtTheAddressOfADestroyedOneIsNotItsOldValue) {
    auto* node = new InSlot<engine::Node>();
    ASSERT_TRUE(node->init());
    setGlobalObject("old", node, "engine::Node");
    ASSERT_EQ(run("old:setTag(3)"), "");
    node->release();

    auto* layer = new InSlot<engine::Layer>();
    ASSERT_EQ(static_cast<void*>(layer), static_cast<void*>(node));
    ASSERT_TRUE(layer->init());
    layer->setTouchPriority(-5);
    const int tag = layer->tag();
    setGlobalObject("fresh", layer, "engine::Layer");

    EXPECT_EQ(eval("rawequal(old, fresh)"), "false");
    EXPECT_EQ(eval("fresh:touchPriority()"), "-5");
    EXPECT_NE(run("old:receivesTouches()"), "");
    EXPECT_NE(run("old:setTag(4)"), "");
    EXPECT_EQ(layer->tag(), tag);

    layer->release();
    EXPECT_NE(run("fresh:touchPriority()").find("destroyed object"), std::string::npos);
}

} // namespace
