/*
 * Lets scripts use toolkit members that take native callbacks, by accepting a script function id
 * and wrapping it in a native handler. The button builders get that handler from pressCalls and
 * forward their other arguments unchanged to the GameHelper overload of the same shape; the tip
 * and countdown forms build their own lambda because they report a different sender type. When the
 * widget fires, the lambda calls the script function with the sender. The remaining functions
 * reach a field, turn a number into an enum or guard a deletion. Apart from the link helper,
 * object pointers are used without a null check, so scripts must pass live objects.
 */
#include "ui/ToolkitScriptForms.h"

#include "engine/base/Log.h"
#include "engine/script/ScriptFunction.h"
#include "engine/ui/MenuItem.h"
#include "ui/BaseTipLayer.h"
#include "ui/CountDownTTF.h"
#include "ui/FunctionLayer.h"
#include "ui/GameHelper.h"
#include "ui/UILinkHelper.h"
#include "ui/XClippingLayer.h"

namespace toolkitscript {

namespace {

// The button's native handler: the script function, called with the pressed item.
GameHelper::MenuHandler pressCalls(LUA_FUNCTION handler) {
    // The lambda captures this object by value, so the script function stays referenced as long as
    // some copy of the handler exists, not just until the builder returns.
    engine::ScriptFunction function(handler);
    // The node argument is dropped and the script receives only the sender. The string names the
    // type under which the script sees the object, so it has to match the sender's real class.
    return [function](engine::Node*, engine::MenuItem* sender) { function.callWithObject(sender, "engine::MenuItem"); };
}

} // namespace

// The only text form with a style. The int in second place, where the others have the text, is
// what selects this overload.
engine::MenuItem* AddTextMenu(GameHelper* helper, int style, const char* text, int touchPriority,
                              engine::Node* parent, engine::Node* target, LUA_FUNCTION handler, int x, int y,
                              int itemTag, int menuTag, int z) {
    return helper->AddTextMenu(style, text, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag,
                               z);
}

// Same as the form above without the style, which is left to the native overload.
engine::MenuItem* AddTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                              engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag,
                              int z) {
    return helper->AddTextMenu(text, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag, z);
}

// Leaves out both target and z, so the native overload without them decides what applies.
engine::MenuItem* AddTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                              LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag) {
    return helper->AddTextMenu(text, touchPriority, parent, pressCalls(handler), x, y, itemTag, menuTag);
}

// The three green forms mirror the native ones: with target and z, with target only, and with
// neither. The argument list alone picks the form, so a new parameter must not make two of them
// alike.
engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag,
                                   int menuTag, int z) {
    return helper->AddGreenTextMenu(text, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag,
                                    z);
}

engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag,
                                   int menuTag) {
    return helper->AddGreenTextMenu(text, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag);
}

// Without a target node, the handler id directly follows the parent.
engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag) {
    return helper->AddGreenTextMenu(text, touchPriority, parent, pressCalls(handler), x, y, itemTag, menuTag);
}

// The image and frame builders take the position as one point, unlike the text builders with their
// separate x and y.
engine::MenuItem* AddImageMenu(GameHelper* helper, const char* normalFile, const char* selectedFile,
                               int touchPriority, engine::Node* parent, engine::Node* target, LUA_FUNCTION handler,
                               const engine::Point& position, int itemTag, int menuTag, int z) {
    return helper->AddImageMenu(normalFile, selectedFile, touchPriority, parent, target, pressCalls(handler), position,
                                itemTag, menuTag, z);
}

// Passes no z, so the native default for this shape applies rather than a value chosen here.
engine::MenuItem* AddImageMenu(GameHelper* helper, const char* normalFile, const char* selectedFile,
                               int touchPriority, engine::Node* parent, engine::Node* target, LUA_FUNCTION handler,
                               const engine::Point& position, int itemTag, int menuTag) {
    return helper->AddImageMenu(normalFile, selectedFile, touchPriority, parent, target, pressCalls(handler), position,
                                itemTag, menuTag);
}

// Takes names of sprite frames instead of image files.
engine::MenuItem* AddSpriteFrameMenu(GameHelper* helper, const char* normalFrame, const char* selectedFrame,
                                     int touchPriority, engine::Node* parent, engine::Node* target,
                                     LUA_FUNCTION handler, const engine::Point& position, int itemTag, int menuTag,
                                     int z) {
    return helper->AddSpriteFrameMenu(normalFrame, selectedFrame, touchPriority, parent, target, pressCalls(handler),
                                      position, itemTag, menuTag, z);
}

// The third frame name, for the disabled look, sets this overload apart: its fourth argument after
// the helper is the int priority, where the shorter form already has the parent.
engine::MenuItem* AddSpriteFrameMenu(GameHelper* helper, const char* normalFrame, const char* selectedFrame,
                                     const char* disabledFrame, int touchPriority, engine::Node* parent,
                                     engine::Node* target, LUA_FUNCTION handler, const engine::Point& position,
                                     int itemTag, int menuTag, int z) {
    return helper->AddSpriteFrameMenu(normalFrame, selectedFrame, disabledFrame, touchPriority, parent, target,
                                      pressCalls(handler), position, itemTag, menuTag, z);
}

// One frame name serves the whole button; there is no separate selected picture to pass.
engine::MenuItem* AddPicBtnMenu(GameHelper* helper, const char* frameName, int touchPriority, engine::Node* parent,
                                engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag) {
    return helper->AddPicBtnMenu(frameName, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag);
}

engine::MenuItem* AddTTFMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                             engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag) {
    return helper->AddTTFMenu(text, touchPriority, parent, target, pressCalls(handler), x, y, itemTag, menuTag);
}

engine::Node* addTitleLayerBgWithTitle(GameHelper* helper, engine::Node* parent, const char* title,
                                       const engine::Point& position, float scale) {
    return helper->addTitleLayerBgWithTitle(parent, title, position, scale, 0, 0);
}

// The native callback types its sender as a plain node. It is handed over as "BaseTipLayer" so
// that the script can call the tip's own members on it.
void addCloseClickEvent(BaseTipLayer* tip, engine::Node* target, LUA_FUNCTION handler) {
    engine::ScriptFunction function(handler);
    tip->addCloseClickEvent(target, [function](engine::Node*, engine::Node* sender) {
        function.callWithObject(sender, "BaseTipLayer");
    });
}

// fireValue goes to the countdown unchanged; this wrapper only supplies the callback and does not
// decide when it fires.
void setCDSelector(CountDownTTF* countdown, engine::Node* target, LUA_FUNCTION handler, int fireValue) {
    engine::ScriptFunction function(handler);
    countdown->setCDSelector(
        target, [function](engine::Node*, CountDownTTF* sender) { function.callWithObject(sender, "CountDownTTF"); },
        fireValue);
}

XClippingDelegate* getDelegate(XClippingLayer* layer) {
    return layer->delegate;
}

// A plain assignment: this function neither retains the new delegate nor releases the old one, so
// its lifetime has to be managed elsewhere.
void setDelegate(XClippingLayer* layer, XClippingDelegate* delegate) {
    layer->delegate = delegate;
}

// The parameter is unnamed because the layer is not touched; a script call leaves only a log line.
void addItemsToContenter(XClippingLayer*) {
    engine::log("XClippingLayer: addItemsToContenter has no effect; the grid is laid out by updateContenter");
}

// The cast does not check the number, so kind must be the value of a FunctionLayerType enumerator.
FunctionLayer* createFunctionLayer(const IntList& functionIds, int selectedId, int guideFunctionId, int kind) {
    return FunctionLayer::createWithArray(functionIds, selectedId, guideFunctionId,
                                          static_cast<FunctionLayer::FunctionLayerType>(kind));
}

// Has no guide function or kind to pass; use the creator above when either matters.
FunctionLayer* createFunctionLayerWithPriority(int touchPriority, const IntList& functionIds, int selectedId) {
    return FunctionLayer::createWithPriorityAndArray(touchPriority, functionIds, selectedId);
}

// Initialises a layer that already exists and hands the native success flag back to the script.
// The touch priority comes first here, while createFunctionLayer has none.
bool initFunctionLayer(FunctionLayer* layer, int touchPriority, const IntList& functionIds, int selectedId,
                       int guideFunctionId, int kind) {
    return layer->initWithArray(touchPriority, functionIds, selectedId, guideFunctionId,
                                static_cast<FunctionLayer::FunctionLayerType>(kind));
}

void deleteLinkHelper(UILinkHelper* helper) {
    // UILinkHelper::shared() keeps handing out this pointer, so freeing it would leave later
    // callers with a dead object. Before the first shared() call the static is null, so a helper
    // made by a script never matches and is deleted.
    if (helper == UILinkHelper::m_UILinkHelper) {
        engine::log("UILinkHelper: delete of the shared instance is ignored");
        return;
    }
    delete helper;
}

} // namespace toolkitscript
