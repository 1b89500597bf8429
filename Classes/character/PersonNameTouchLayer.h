#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
class XDataDictionary;
namespace game::GRole {
class Msg_20_16_;
}

// The title popup: the current title of the ladder in "title" beside the next one, with their
// bonuses, the achievement points the next one needs and those the player has, and the button
// that asks the server to raise the title (20, 16). After a raise it redraws and refreshes the
// character sheet that hosts it.
class PersonNameTouchLayer : public engine::Layer {
public:
    static constexpr int kCurrentNameTag = 50;
    static constexpr int kNextNameTag = 100;
    static constexpr int kBonusLineTag = 300;
    static constexpr int kNeededTag = 1000;
    static constexpr int kOwnedTag = 2000;
    static constexpr int kTopPictureTag = 400;
    static constexpr int kRaiseTag = 10;
    static constexpr int kRaisePriority = 15;

    static PersonNameTouchLayer* create(int titleId) { return screenkit::create<PersonNameTouchLayer>(titleId); }
    bool init(int titleId);
    void onEnter() override;
    void onExit() override;

    // The sheet whose title block follows a raise (it may go before the popup does).
    void setHost(engine::Node* sheet) { host_.reset(sheet); }
    void replaceTouched(engine::MenuItem* sender);
    void updateValues(int titleId);

    // The bonus lines of a title's list: one per record, each pair (attribute id, value) named by
    // "attribute"; an id without a row takes the previous pair's name.
    static std::vector<std::string> bonusLines(const std::string& list);

private:
    void onRaise(const game::GRole::Msg_20_16_& reply);
    void drawColumn(XDataDictionary* row, float x, int nameTag, int firstLineTag);
    void showTopOfLadder();

    Replies replies_;
    engine::WeakNodeRef host_;
    // The bonus records of the current title at opening: the next title's lines follow them.
    int currentLines_ = 0;
    int nextLines_ = 0;
};
