/*
 * Shows a row of currency amounts and looks each of them up in the player's records. setMoneyType
 * rebuilds the row in container_ and ends with updateMoneyData, which can also be called alone
 * when amounts have changed. The two are tied by position: entry i of types_ belongs to the label
 * tagged kAmountTag + i. init must have run first, as it creates container_.
 */
#include "ui/MoneyView.h"

#include "data/XDataArray.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Sprite.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"

#include <string>

namespace {

// A picture of the package, or an empty sprite in its place so the row keeps its layout when
// one icon is missing.
engine::Sprite* pictureOrEmpty(const std::string& path) {
    // A null result from the file is replaced here, so callers can place the sprite without a
    // check.
    engine::Sprite* sprite = engine::Sprite::createFromFile(path);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

MoneyView* MoneyView::create() {
    return engine::createAutoreleased<MoneyView>();
}

bool MoneyView::init() {
    if (!engine::Node::init())
        return false;
    container_ = engine::Node::create();
    if (!container_)
        return false;
    addChild(container_);
    return true;
}

void MoneyView::setMoneyType(const std::vector<int>& types) {
    types_.clear();
    for (int type : types) {
        // A zero ends the list even when more follows: {2, 3, 0, 5} shows types 2 and 3.
        if (type == 0)
            break;
        types_.push_back(type);
    }
    // The old labels have to go before new ones are added, or two children would carry the same
    // tag.
    container_->removeAllChildren(true);
    for (std::size_t i = 0; i < types_.size(); ++i) {
        // The first three plates stand at -335, -110 and 115.
        const float x = kFirstPlateX + kPlateStep * float(i);
        engine::Sprite* plate = pictureOrEmpty("ui/moneyicon/moneyview_bg.png");
        plate->setPosition(x, 0.f);
        container_->addChild(plate);
        engine::Sprite* icon = pictureOrEmpty("ui/moneyicon/moneyicon_" + std::to_string(types_[i]) + ".png");
        icon->setPosition(x - 75.f, 0.f);
        container_->addChild(icon);
        StrokeLabel* amount = StrokeLabel::create("", screenkit::kDefaultFont, 30.f, 1.8f, engine::Color3(0, 0, 0));
        // The plate and icon stay without a number. Later labels keep their tags, since these come
        // from i and not from the labels made so far.
        if (!amount)
            continue;
        amount->setPosition(x - 45.f, 0.f);
        // Anchored at its left edge, the number grows to the right, away from the icon.
        amount->setAnchorPoint(engine::Point(0.f, 0.5f));
        amount->setTag(kAmountTag + int(i));
        container_->addChild(amount);
    }
    updateMoneyData();
}

void MoneyView::updateMoneyData() {
    for (std::size_t i = 0; i < types_.size(); ++i)
        if (auto* amount = dynamic_cast<StrokeLabel*>(container_->childByTag(kAmountTag + int(i))))
            amount->setString(std::to_string(getMoneyData(types_[i])));
}

long long MoneyView::getMoneyData(int type) {
    const RoleObject* role = screenkit::role();
    // Without a role every type reads as 0, so the bar can be built before the player's data is
    // there.
    if (!role)
        return 0;
    switch (type) {
    case 1:
        // Two amounts of the server: their sum may not fit an int.
        return static_cast<long long>(role->remainChargeYuanbao) + role->remainSystemYuanbao;
    case 2:
        return role->silver;
    case 3:
        return role->bindSilver;
    case 4:
        return role->lijuan;
    case 5:
        return role->shengWang;
    case 9:
        return role->familyContribute;
    case 10:
        return role->yueli;
    case 11:
        return role->xinFa;
    case 12:
        return role->skillExp;
    case 13:
    case 14:
    case 15:
    case 16:
        // Types 13 to 16 map to consecutive items: type 14 gives 46252 + 14 - 13 = 46253.
        return getLingPaiNum(kFirstTokenItem + type - 13);
    case 19:
        // One of the two parts that type 1 adds up, shown by itself.
        return role->remainSystemYuanbao;
    default:
        return 0;
    }
}

int MoneyView::getLingPaiNum(int itemId) {
    const XDataArray* bag = screenkit::store()->bagDataArray;
    int total = 0;
    // A missing bag gives 0. One item may fill several entries, so the loop runs to the end:
    // entries of 5 and 7 give 12.
    for (int i = 0; bag && i < bag->count(); ++i)
        if (auto* entry = dynamic_cast<BagObject*>(bag->objectAtIndex(i)))
            if (entry->sysId == itemId)
                total += entry->num;
    return total;
}
