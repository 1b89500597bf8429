#pragma once

#include "competition/RankPageBase.h"

#include "horse.pb.h"
#include "rank.pb.h"

#include <cstdint>

class HorseObject;

// The mount ranking page of a kind (1 star, 2 fighting power, from 180/3). Its panel shows the
// looked-up mount (150/5): model, name, star and its three forge slots.
class RankPetHorseLayer : public RankPageBase {
public:
    static constexpr int kPanelTag = 700;
    static constexpr int kForgeSlots = 3;

    static RankPetHorseLayer* create(int kind);
    using engine::Layer::init;
    bool init(int kind);

    // Builds the panel of the selected row from a looked-up mount.
    void rightItem(HorseObject* horse);
    // The mount's name of a model: column "k" of its "horseXingXiang" row; empty without a row.
    static std::string mountName(int model);

private:
    void onList(const game::GRank::Msg_180_3_& reply);
    void onLookUp(const game::GHorse::Msg_150_5_& reply);

protected:
    XDataArray* cachedList() const override;
    std::int64_t nextUpdateTime() const override;
    void sendListRequest() override;
    void lookUp(int row) override;
    std::int64_t roleIdOf(XDataObject* row) const override;
    std::string nameOf(XDataObject* row) const override;
    int valueOf(XDataObject* row) const override;
};
