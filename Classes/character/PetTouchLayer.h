#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "ui/ScreenKit.h"

class ResponseData;
class PetSkillObject;
namespace engine {
class MenuItem;
}

// The wash popup of one open skill slot of the pet, in a side popup of the skills page: the slot's
// skill, star and wash count, the candidates of its last wash, a single or fourfold wash (110/6,
// free while a free wash is left today) and taking a candidate in the skill's place (110/7), after
// which the skills page redraws and the popup closes.
class PetTouchLayer : public engine::Layer {
public:
    static constexpr int kCandidateTag = 101; // 101..104
    static constexpr int kWashTag = 105;
    static constexpr int kSingleTag = 106;
    static constexpr int kFourfoldTag = 107;
    static constexpr int kPriceTag = 300;
    static constexpr int kStarTag = 390;
    static constexpr int kSkillTag = 555;
    static constexpr int kStarLabelTag = 860;
    static constexpr int kCountTag = 861;
    static constexpr int kConfirmTag = 900;
    static constexpr int kPictureOffset = 1100;
    static constexpr int kPrice = 20;

    static PetTouchLayer* create(int slot) { return screenkit::create<PetTouchLayer>(slot); }
    bool init(int slot);
    void onEnter() override;
    void onExit() override;

    void updateView();
    void menuCallBack(int tag);
    void yesDialogClicked(int tag);

    int slot() const { return slot_; }
    int washKind() const { return kind_; }
    std::string price() const;
    std::string washText() const;

private:
    const PetSkillObject* skill() const;
    void boxMethod(const char* picture, float x, float y, int tag);
    void choose(int kind);
    void setPrice(bool free);
    void wash();
    void onWashed(const ResponseData& reply);
    void onTaken(const ResponseData& reply);

    Replies replies_;
    int slot_ = 1;
    int kind_ = 1;
    bool free_ = false;
    bool pending_ = false;            // a paid wash sent and not answered
    engine::Node* washMenu_ = nullptr; // the wash button's menu, remade on each toggle
    engine::Node* toggleMark_ = nullptr; // "btn_circle_s.png" over the chosen toggle
};
