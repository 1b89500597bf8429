#pragma once

#include "competition/RankPageBase.h"

#include "pet.pb.h"
#include "rank.pb.h"

#include <cstdint>

class PetObject;

// The pet ranking page of a kind (1 level, 2 fighting power, from 180/2). Its panel shows the
// looked-up pet (110/10): model, aptitude, growth, level and its eight skill slots.
class RankPetLayer : public RankPageBase {
public:
    static constexpr int kPanelTag = 700;
    static constexpr int kSkillSlots = 8;

    static RankPetLayer* create(int kind);
    using engine::Layer::init;
    bool init(int kind);

    // Builds the panel of the selected row from a looked-up pet.
    void rightItem(const PetObject& pet);

private:
    void onList(const game::GRank::Msg_180_2_& reply);
    void onLookUp(const game::GPet::Msg_110_10_& reply);

protected:
    XDataArray* cachedList() const override;
    std::int64_t nextUpdateTime() const override;
    void sendListRequest() override;
    void lookUp(int row) override;
    std::int64_t roleIdOf(XDataObject* row) const override;
    std::string nameOf(XDataObject* row) const override;
    int valueOf(XDataObject* row) const override;
};
