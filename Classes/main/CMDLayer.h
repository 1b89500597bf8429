#pragma once

// The developer console exists only in builds with developer tools (GAME_DEVELOPER_TOOLS); the
// server decides whether the commands it sends are obeyed.
#if GAME_DEVELOPER_TOOLS

#include "engine/scene/Layer.h"
#include "net/NetObserver.h"

#include <map>
#include <string>

namespace engine {
class Control;
class MenuItem;
class Node;
} // namespace engine
class ResponseData;
class XNumberField;

// The developer console: number fields and buttons that send text commands to the server (3/1)
// to add items, set role attributes and add pets, two switches (skip fights, fast walk) and tools
// (open every function, show the pet equipment screen, reload the scripts). Every 3/1 reply shows
// the tip "CMD_18". At creation it checks the script state (a function call and a few globals)
// and logs what it finds.
class CMDLayer : public engine::Layer, public NetObserver {
public:
    // Number field tags.
    static constexpr int kItemIdField = 11;
    static constexpr int kItemCountField = 12;
    static constexpr int kAttributeField = 13;
    static constexpr int kPetIdField = 14;
    static constexpr int kAttributeValueField = 15;

    static CMDLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void AddBtn(const char* text, const engine::Point& point, int tag);
    void AddControlBtn(const char* text, const engine::Point& point, int tag, bool);
    void yesClicked(engine::Node* sender);
    void boolValueChanged(engine::MenuItem* sender);
    void updateViewForMessage(ResponseData* response) override;

    // The command of an attribute number and value ("20 2 20 %d" for an unknown number).
    static std::string attributeCommand(int number, int value);
    // The number fields and the buttons share tags 11 to 15, so they are found here, not by child tag.
    XNumberField* field(int tag) const;
    engine::Node* button(int tag) const;

private:
    void addField(int tag, float fontSize, int maximum, const engine::Point& point);
    int numberIn(int tag) const;
    static void sendCommand(const std::string& command);
    void checkScripts();

    std::map<int, XNumberField*> fields_;
    std::map<int, engine::Node*> buttons_;
};

#endif
