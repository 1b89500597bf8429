#pragma once

#include "engine/scene/Layer.h"
#include "net/Replies.h"
#include "net/SpendGuard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
} // namespace engine
namespace game::GFindExp {
class Msg_300_1_;
class Msg_300_2_;
class Msg_300_3_;
} // namespace game::GFindExp

// The assistant page of the world level. The upper half offers up to four world-experience bonus
// options (one free, three bought) claimed with 300/3; the lower half is a paged list, two entries a
// page, of missed experience that can be found back with silver or gold (300/2). Fresh data comes
// with 300/1 each time the page enters the scene. Below level 30 neither half can be used.
class FuBenScrollView;

class AssistantWorldExpLayer : public engine::Layer {
public:
    struct FindBackRecord {
        int id = 0;
        int level = 0;
        std::int64_t time = 0;
        std::int64_t exp = 0;
        int goldCost = 0;
        int silverCost = 0;
    };

    static constexpr int kDynamicTag = 2000;
    static constexpr int kDotsTag = 800;
    static constexpr int kOptionTag = 100;
    static constexpr int kSilverTag = 1000;
    static constexpr int kGoldTag = 2000;
    static constexpr int kMinLevel = 30;
    static constexpr int kConfirmKind = 16;
    static constexpr int kButtonPriority = 28;

    static AssistantWorldExpLayer* create();
    bool init() override;

    void OnUIDeal();
    void update();
    void menuCallBack(engine::MenuItem* sender);
    void yesNoDialogClicked(int tag);

    void onEnter() override;
    void onExit() override;

    // The amount text of an option ("99999", "10W").
    static std::string amountText(std::int64_t amount);

    engine::Node* dynamicPart() const { return childByTag(kDynamicTag); }
    FuBenScrollView* pagedList() const { return list_; }
    const std::vector<int>& optionStates() const { return states_; }
    const std::vector<FindBackRecord>& records() const { return records_; }
    int pageCount() const { return pages_; }
    std::int64_t total() const { return total_; }

private:
    void onWorldData(const game::GFindExp::Msg_300_1_& message);
    void onClaimed(const game::GFindExp::Msg_300_3_& message);
    void onFoundBack(const game::GFindExp::Msg_300_2_& message);
    SpendGuard findBackGuard_{300, 2, "AssistantWorldExpLayer"};
    SpendGuard claimGuard_{300, 3, "AssistantWorldExpLayer"};

    Replies replies_;
    void confirm(int tag, const std::string& text);

    FuBenScrollView* list_ = nullptr;
    std::vector<int> states_;
    std::vector<FindBackRecord> records_;
    std::vector<std::int64_t> amounts_;
    int worldType_ = -1;
    int worldLevel_ = -1;
    int pages_ = 0;
    std::int64_t total_ = 0;
};
