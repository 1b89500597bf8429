#pragma once

class MainTaskData;
class TutorialLayer;

namespace engine {
class ObjectArray;
}

// The forms of the world's members that scripts call where the native member takes a native
// container, and the quest record's print. Bound with tolua_outside.
namespace worldscript {

// The guide points at the item of the array (menu items; other elements are skipped) whose tag
// is the function id.
void openFuncLayerMenu(TutorialLayer* layer, engine::ObjectArray* items, int functionId);
// Logs the record's quest fields (one line).
void printMainTaskInfo(MainTaskData* task);

} // namespace worldscript
