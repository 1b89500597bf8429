/*
 * Shows how much of the guild's funds may be moved and offers a number field limited to that
 * amount. movableRiches works the figure out from the stored guild record and the design row of
 * its level; init reads it once, clamps it into movable_ and uses it for both the label and the
 * field's maximum. The figure is not refreshed while the panel is open.
 */
#include "social/GangMoveRichLayer.h"

#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/GangObject.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"

#include <algorithm>
#include <string>

GangMoveRichLayer* GangMoveRichLayer::create() {
    return screenkit::create<GangMoveRichLayer>();
}

std::optional<int> GangMoveRichLayer::movableRiches() {
    const GangObject* guild = screenkit::store()->gangObject;
    // A missing guild or row gives an empty result, which keeps an unknown amount apart from a
    // real 0.
    if (!guild)
        return std::nullopt;
    XDataDictionary* row = design::findRow(design::config()->gangBuildingArray, "a", guild->level);
    if (!row)
        return std::nullopt;
    // With riches 5000 and b 300 the result is 5000 - 3000 = 2000; with riches 2000 it is -1000,
    // which is returned unclamped.
    return guild->riches - 10 * design::cellInt(row, "b");
}

bool GangMoveRichLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    GameHelper* helper = GameHelper::sharedGameHelper();
    screenkit::sprite(this, "com_title_bg_short.png", {0.f, 240.f});
    helper->addBMLabel(this, texts::get("GangMoveRich_1"), {0.f, 240.f}, 0.7f);
    screenkit::textButton(this, texts::get("GangMoveRich_2"), {0.f, -200.f}, kConfirmTag, this,
                          &GangMoveRichLayer::menuCallBack, kTouchPriority);
    screenkit::sprite(this, "com_line_short.png", {0.f, 40.f});
    if (XColorText* rules = XColorText::create(texts::get("GangMoveRich_3"), 28, 400)) {
        // Half the height is taken off so that the top edge stays at 150 however long the text is:
        // a height of 100 gives y 100.
        rules->setPosition(-200.f, 150.f - float(rules->getHeight()) / 2.f);
        addChild(rules);
    }

    const screenkit::LabelStyle caption{28.f, {250, 200, 60}, screenkit::kLeft};
    screenkit::label(this, texts::get("GangMoveRich_4"), {-200.f, 0.f}, caption);
    screenkit::picture(this, "ui/moneyicon/moneyicon_3.png", {-20.f, 0.f});
    screenkit::label(this, texts::get("GangMoveRich_5"), {-200.f, -80.f}, caption);
    screenkit::picture(this, "ui/moneyicon/moneyicon_3.png", {-20.f, -80.f});
    screenkit::sprite(this, "gang_infor_input.png", {75.f, -80.f});

    const std::optional<int> movable = movableRiches();
    // Empty and negative results both become 0, so the field's maximum cannot be negative.
    movable_ = std::max(0, movable.value_or(0));
    // The test is on the optional and not on the amount, so a clamped 0 is still shown while an
    // unknown amount gets no label.
    if (movable) {
        if (engine::SystemFontLabel* amount = screenkit::label(this, std::to_string(movable_), {0.f, 0.f},
                                                               {28.f, {255, 255, 255}, screenkit::kLeft}))
            amount->setTag(kAmountLabelTag);
    }
    field_ = XNumberField::create(kTouchPriority, 24.f, 150);
    if (field_) {
        field_->setAnchorPoint({0.f, 0.5f});
        field_->setPosition(0.f, -80.f);
        // The limit comes from movable_, so the field has to be set up after the amount is
        // computed.
        field_->setMaxNum(movable_);
        addChild(field_, 1);
    }
    replies_.on(120, 47, this, &GangMoveRichLayer::onMoved);
    return true;
}

void GangMoveRichLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void GangMoveRichLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

// Moving the funds has no request yet: the confirm button and the reply do nothing.
void GangMoveRichLayer::menuCallBack(engine::MenuItem*) {}

void GangMoveRichLayer::onMoved(const ResponseData&) {}
