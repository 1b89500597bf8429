#pragma once

#include "engine/base/Geometry.h"
#include "engine/script/ScriptBindingSupport.h"

#include <tolua++.h>

class BaseTipLayer;
class FunctionLayer;
class UILinkHelper;
class CountDownTTF;
class GameHelper;
class XClippingDelegate;
class XClippingLayer;
class XDataArray;

namespace engine {
class MenuItem;
class Node;
} // namespace engine

// The forms of the toolkit's members that scripts call where the native member takes a callback:
// the script passes a function (a handler id, see ScriptBindingSupport.h), which the widget keeps
// for as long as it keeps the callback. A button's function is called with the pressed item, a
// tip's close function with the tip, a countdown's with the countdown. Also the members the
// binding reaches through a field or gives a script form of its own. Bound with tolua_outside.
namespace toolkitscript {

// --- GameHelper's button builders (the same forms as the native ones, the handler a function) ---
engine::MenuItem* AddTextMenu(GameHelper* helper, int style, const char* text, int touchPriority,
                              engine::Node* parent, engine::Node* target, LUA_FUNCTION handler, int x, int y,
                              int itemTag, int menuTag, int z);
engine::MenuItem* AddTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                              engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag,
                              int z);
engine::MenuItem* AddTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                              LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag);
engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag,
                                   int menuTag, int z);
engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag,
                                   int menuTag);
engine::MenuItem* AddGreenTextMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                                   LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag);
engine::MenuItem* AddImageMenu(GameHelper* helper, const char* normalFile, const char* selectedFile,
                               int touchPriority, engine::Node* parent, engine::Node* target, LUA_FUNCTION handler,
                               const engine::Point& position, int itemTag, int menuTag, int z);
engine::MenuItem* AddImageMenu(GameHelper* helper, const char* normalFile, const char* selectedFile,
                               int touchPriority, engine::Node* parent, engine::Node* target, LUA_FUNCTION handler,
                               const engine::Point& position, int itemTag, int menuTag);
engine::MenuItem* AddSpriteFrameMenu(GameHelper* helper, const char* normalFrame, const char* selectedFrame,
                                     int touchPriority, engine::Node* parent, engine::Node* target,
                                     LUA_FUNCTION handler, const engine::Point& position, int itemTag, int menuTag,
                                     int z);
engine::MenuItem* AddSpriteFrameMenu(GameHelper* helper, const char* normalFrame, const char* selectedFrame,
                                     const char* disabledFrame, int touchPriority, engine::Node* parent,
                                     engine::Node* target, LUA_FUNCTION handler, const engine::Point& position,
                                     int itemTag, int menuTag, int z);
engine::MenuItem* AddPicBtnMenu(GameHelper* helper, const char* frameName, int touchPriority, engine::Node* parent,
                                engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag);
engine::MenuItem* AddTTFMenu(GameHelper* helper, const char* text, int touchPriority, engine::Node* parent,
                             engine::Node* target, LUA_FUNCTION handler, int x, int y, int itemTag, int menuTag);
// The titled background with tag 0 and z 0.
engine::Node* addTitleLayerBgWithTitle(GameHelper* helper, engine::Node* parent, const char* title,
                                       const engine::Point& position, float scale);

// --- Widgets ---
void addCloseClickEvent(BaseTipLayer* tip, engine::Node* target, LUA_FUNCTION handler);
void setCDSelector(CountDownTTF* countdown, engine::Node* target, LUA_FUNCTION handler, int fireValue);
XClippingDelegate* getDelegate(XClippingLayer* layer);
void setDelegate(XClippingLayer* layer, XClippingDelegate* delegate);
// The grid is laid out from its records (updateContenter); this form has no effect of its own.
void addItemsToContenter(XClippingLayer* layer);

// --- The function menu bar: the kind as a number ---
FunctionLayer* createFunctionLayer(const IntList& functionIds, int selectedId, int guideFunctionId, int kind);
FunctionLayer* createFunctionLayerWithPriority(int touchPriority, const IntList& functionIds, int selectedId);
bool initFunctionLayer(FunctionLayer* layer, int touchPriority, const IntList& functionIds, int selectedId,
                       int guideFunctionId, int kind);

// --- The link opener: an instance a script made is freed; the shared one stays (logged) ---
void deleteLinkHelper(UILinkHelper* helper);

} // namespace toolkitscript
