#pragma once

#include "competition/RankPageBase.h"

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

protected:
    XDataArray* cachedList() const override;
    std::int64_t nextUpdateTime() const override;
    void sendListRequest() override;
    bool takeListReply(ResponseData* response) override;
    void lookUp(int row) override;
    void takeLookUpReply(ResponseData* response) override;
    std::int64_t roleIdOf(XDataObject* row) const override;
    std::string nameOf(XDataObject* row) const override;
    int valueOf(XDataObject* row) const override;
};
