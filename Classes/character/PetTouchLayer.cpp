/*
 * Shows one skill slot of the pet with its four candidates and lets the player wash it, singly or
 * fourfold, and take a candidate. Taps and confirmed washes go through menuCallBack; wash sends
 * 110/6 and yesDialogClicked sends 110/7. After a wash, onWashed redraws from the global store and
 * the popup stays open; after a candidate is taken, onTaken refreshes the skills page and closes
 * the popup with its frame. kind_ and free_ together decide price, button text and whether a
 * confirmation is asked, so choose and setPrice keep them in step.
 */
#include "character/PetTouchLayer.h"

#include "character/MountSupport.h"
#include "character/PetSkillLayer.h"
#include "data/DesignRows.h"
#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/ResponseData.h"
#include "net/SocketHelper.h"
#include "pet.pb.h"
#include "records/GlobalDataHelper.h"
#include "records/PetObject.h"
#include "records/PetSkillObject.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/TextureHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <cstdio>

namespace {

constexpr int kPriority = 15;
// Shared by the candidate boxes and the effects played on them after a wash.
constexpr float kCandidateXs[4] = {-160.f, -52.f, 56.f, 164.f};
constexpr float kCandidateY = 20.f;
constexpr const char* kStarKeys[6] = {"PetTouchLayer_4", "PetTouchLayer_8", "PetTouchLayer_9",
                                      "PetTouchLayer_10", "PetTouchLayer_11", "PetTouchLayer_12"};

engine::Color3 qualityColour(int quality) {
    switch (quality) {
    case 2: return engine::Color3(51, 204, 255);
    case 3: return engine::Color3(200, 50, 50);
    default: return engine::Color3(4, 255, 0);
    }
}

// Id 0 means no skill and gives null without a search, so callers test just the row.
XDataDictionary* skillRow(int id) {
    return id ? design::findRow(design::config()->skillInfoArray, "a", id) : nullptr;
}

} // namespace

// Looked up anew on each call instead of being kept, so a reply handler sees the record the store
// holds then. Null without a pet, a skill list or a record at the slot.
const PetSkillObject* PetTouchLayer::skill() const {
    const PetObject* shown = screenkit::store()->mainPetObject;
    return shown && shown->skillArray ? recordlists::at<PetSkillObject>(shown->skillArray, slot_) : nullptr;
}

// Button and picture are separate nodes: the picture's tag is the button's plus kPictureOffset,
// which lets updateView hide or change a picture while its box stays tappable.
void PetTouchLayer::boxMethod(const char* picture, float x, float y, int tag) {
    mount::imageButton(this, "ui/com/box_bg.png", {x, y}, tag, kPriority,
                       [this, tag](engine::MenuItem*) { menuCallBack(tag); });
    if (engine::Sprite* shown = engine::Sprite::createFromFile(picture)) {
        shown->setPosition(x, y);
        addChild(shown, 3, tag + kPictureOffset);
    }
}

bool PetTouchLayer::init(int slot) {
    if (!engine::Layer::init())
        return false;
    // Has to be set before the first skill() call, which reads it.
    slot_ = slot;
    const PetSkillObject* current = skill();
    const int id = current ? current->skillId : 0;
    screenkit::sprite(this, "com_line_short.png", {0.f, 80.f});
    screenkit::label(this, texts::get("PetTouchLayer_3"), {0.f, 70.f - 10.f}, {24.f, {250, 200, 60}});
    if (engine::Sprite* box = engine::Sprite::createFromFile("ui/com/box_bg.png")) {
        box->setPosition(-160.f, 180.f);
        addChild(box, 1);
    }
    if (XDataDictionary* row = skillRow(id)) {
        if (engine::Sprite* icon = TextureHelper::shared()->getSkillSpriteFromSkillId(id)) {
            icon->setPosition(-160.f, 180.f);
            addChild(icon, 2, kSkillTag);
        }
        screenkit::label(this, design::cellText(row, "c"), {-90.f, 200.f},
                         {32.f, qualityColour(design::cellInt(row, "y")), screenkit::kLeft});
        if (auto* about = screenkit::label(this, design::cellText(row, "v"), {-90.f, 150.f},
                                           {24.f, {255, 255, 255}, screenkit::kLeft}))
            about->setTag(566);
    }
    for (int i = 0; i < 4; ++i) {
        const int candidate = current ? current->backupSkills[i] : 0;
        boxMethod(candidate ? "ui/skill/skill_test.png" : "ui/com/box_bg.png", kCandidateXs[i], kCandidateY,
                  kCandidateTag + i);
    }
    mount::figure(this, "pet_sk_star0.png", {-160.f, -60.f}, 0, kStarTag);
    if (auto* star = screenkit::label(this, "", {-100.f, -60.f}, {28.f, {255, 255, 255}, screenkit::kLeft}))
        star->setTag(kStarLabelTag);
    if (auto* count = screenkit::label(this, "0", {120.f, -60.f}, {28.f}))
        count->setTag(kCountTag);
    const float toggleY = -120.f;
    mount::imageButton(this, "btn_circle_n.png", {-160.f, toggleY}, kSingleTag, kPriority,
                       [this](engine::MenuItem*) { menuCallBack(kSingleTag); });
    mount::imageButton(this, "btn_circle_n.png", {20.f, toggleY}, kFourfoldTag, kPriority,
                       [this](engine::MenuItem*) { menuCallBack(kFourfoldTag); });
    screenkit::label(this, texts::get("PetTouchLayer_5"), {-130.f, toggleY}, {24.f, {255, 255, 255}, screenkit::kLeft});
    screenkit::label(this, texts::get("PetTouchLayer_6"), {50.f, toggleY}, {24.f, {255, 255, 255}, screenkit::kLeft});
    toggleMark_ = screenkit::sprite(this, "btn_circle_s.png", {-160.f, toggleY}, 2);
    screenkit::label(this, texts::get("PetTouchLayer_7"), {-190.f, -190.f}, {24.f, {250, 200, 60}, screenkit::kLeft});
    screenkit::sprite(this, "icon_yuanbao.png", {-80.f, -190.f});
    if (auto* price = screenkit::label(this, "0", {-50.f, -190.f}, {28.f, {255, 255, 255}, screenkit::kLeft}))
        price->setTag(kPriceTag);
    // Needs the price label and the toggle mark made above: it moves the mark, writes the price
    // and, through setPrice, creates the wash button, which init does not make itself.
    choose(1);
    // The before step clears pending_ when the answer comes. If it stayed set, wash would turn
    // away each further paid wash.
    replies_.on(110, 6, this, &PetTouchLayer::onWashed)
        .before([this] { pending_ = false; })
        .whenRefused("PetTouchLayer: the wash was refused");
    replies_.on(110, 7, this, &PetTouchLayer::onTaken).whenRefused("PetTouchLayer: taking the candidate was refused");
    updateView();
    return true;
}

void PetTouchLayer::onEnter() {
    engine::Layer::onEnter();
    replies_.enter();
}

void PetTouchLayer::onExit() {
    replies_.exit();
    engine::Layer::onExit();
}

std::string PetTouchLayer::price() const {
    auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kPriceTag));
    return label ? label->string() : "";
}

std::string PetTouchLayer::washText() const {
    return texts::get(free_ && kind_ == 1 ? "PetTouchLayer_1" : "PetTouchLayer_2");
}

// The price follows from kind_ and free: fourfold costs 4 * kPrice whatever free says, single
// costs 0 or kPrice. free_ is stored first because washText reads it for the button, which is made
// anew each time as its text may change.
void PetTouchLayer::setPrice(bool free) {
    free_ = free;
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kPriceTag)))
        label->setString(kind_ == 4 ? std::to_string(4 * kPrice) : free ? "0" : std::to_string(kPrice));
    if (washMenu_)
        removeChild(washMenu_, true);
    washMenu_ = nullptr;
    if (engine::MenuItem* button = screenkit::textButton(
            this, washText(), {150.f, -190.f}, kWashTag, [this](engine::MenuItem*) { menuCallBack(kWashTag); },
            kPriority))
        washMenu_ = button->parent();
}

// kind is 1 for a single wash and 4 for the fourfold one, and wash sends the same number. A wash
// is free just for kind 1 while the day's record counts at least one; without that record it is
// paid.
void PetTouchLayer::choose(int kind) {
    kind_ = kind;
    if (toggleMark_)
        toggleMark_->setPosition(kind == 1 ? -160.f : 20.f, -120.f);
    const RoleOneDayObject* day = screenkit::store()->roleOneDayObject;
    setPrice(kind == 1 && day && day->petClearSkillCount >= 1);
}

void PetTouchLayer::updateView() {
    const PetSkillObject* current = skill();
    if (!current) {
        engine::log("PetTouchLayer: slot %d has no skill", slot_);
        return;
    }
    TextureHelper* textures = TextureHelper::shared();
    for (int i = 0; i < 4; ++i) {
        engine::Node* picture = childByTag(kCandidateTag + i + kPictureOffset);
        if (!picture)
            continue;
        const int candidate = current->backupSkills[i];
        // The box behind remains visible, so an empty candidate looks like an empty cell.
        picture->setVisible(candidate != 0);
        if (candidate)
            if (engine::SpriteFrame* frame = textures->getSkillSpriteFrameFromSkillId(candidate))
                if (auto* sprite = dynamic_cast<engine::Sprite*>(picture))
                    sprite->showFrame(frame);
    }
    char star[32];
    std::snprintf(star, sizeof star, "pet_sk_star%d.png", current->star);
    mount::replaceFigure(this, kStarTag, star);
    GameHelper* helper = GameHelper::sharedGameHelper();
    // A star above 5 shows the star-5 text.
    const int starText = std::max(0, std::min(current->star, 5));
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kStarLabelTag))) {
        // The clamp keeps the index within the six keys: star 7 reads index 5 and a negative star
        // index 0. The star picture and the text colours take the star unclamped.
        label->setString(texts::get(kStarKeys[starText]));
        helper->setTextColor(label, current->star);
    }
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(childByTag(kCountTag))) {
        label->setString(std::to_string(current->xilianSum));
        helper->setTextColor(label, current->star);
    }
}

// kConfirmTag comes from the confirmation dialog rather than a button, so an accepted paid wash
// returns here and goes on to wash. A free single wash skips the dialog.
void PetTouchLayer::menuCallBack(int tag) {
    if (tag == kSingleTag || tag == kFourfoldTag) {
        choose(tag == kSingleTag ? 1 : 4);
        return;
    }
    if (tag == kConfirmTag) {
        wash();
        return;
    }
    if (tag == kWashTag) {
        if (kind_ == 1 && free_) {
            wash();
            return;
        }
        const int cost = kind_ == 4 ? 4 * kPrice : kPrice;
        if (XYesNoTipDialog* dialog = XYesNoTipDialog::createYesNoDialog(
                texts::format("appDefine_1", {cost}), this,
                [](engine::Node* target, engine::Node*) {
                    if (auto* popup = dynamic_cast<PetTouchLayer*>(target))
                        popup->menuCallBack(kConfirmTag);
                },
                kind_ == 4 ? 4 : 3)) {
            dialog->setTag(kConfirmTag);
            dialog->show();
        }
        return;
    }
    if (tag >= kCandidateTag && tag < kCandidateTag + 4) {
        const PetSkillObject* current = skill();
        const int candidate = current ? current->backupSkills[tag - kCandidateTag] : 0;
        // An empty candidate has id 0 and so no row, which means that tapping its box does
        // nothing.
        XDataDictionary* row = skillRow(candidate);
        if (!row)
            return;
        if (YesNoDialog* dialog = YesNoDialog::createYesNoDialog(
                texts::format("PetTouchLayer_13", {design::cellText(row, "c"), design::cellText(row, "v")}), this,
                [tag](engine::Node* target, engine::Node*) {
                    if (auto* popup = dynamic_cast<PetTouchLayer*>(target))
                        popup->yesDialogClicked(tag);
                })) {
            dialog->setTag(tag);
            dialog->show();
        }
    }
}

// A paid wash is marked in pending_ until its reply, and a second paid one is dropped meanwhile,
// so a repeated confirmation is not charged twice. A free wash is neither held back by the mark
// nor sets it.
void PetTouchLayer::wash() {
    const PetSkillObject* current = skill();
    if (!current) {
        engine::log("PetTouchLayer: slot %d has no skill, not washed", slot_);
        return;
    }
    const bool paid = !(kind_ == 1 && free_);
    if (paid && pending_) {
        engine::log("PetTouchLayer: a paid wash is already on its way");
        return;
    }
    pending_ = paid;
    game::GPet::Msg_110_6 request;
    request.set_skillgridindex(current->index);
    request.set_xiliannum(kind_);
    SocketHelper::sharedSocketHelper()->sendMessage(110, 6, request, Loading::Quick);
}

void PetTouchLayer::yesDialogClicked(int tag) {
    game::GPet::Msg_110_7 request;
    request.set_skillgridindex(slot_);
    // Turns the box tag back into an index counted from 0: the third box, kCandidateTag + 2, sends
    // 2.
    request.set_backupskillindex(tag - kCandidateTag);
    SocketHelper::sharedSocketHelper()->sendMessage(110, 7, request, Loading::Quick);
}

// Redraws first, so the effects play over the new candidates; those with id 0 get none. Without a
// skill record the loop does not run at all.
void PetTouchLayer::onWashed(const ResponseData&) {
    updateView();
    const PetSkillObject* current = skill();
    for (int i = 0; current && i < 4; ++i)
        if (current->backupSkills[i])
            SceneManager::sharedSceneManager()->ShowAnimate(0, "forge_an_", 5, 9, this, {kCandidateXs[i], kCandidateY},
                                                            5, "", {0.f, 0.f});
    // Treats the free wash as spent without reading the day's record again; choosing the single
    // toggle later does read it.
    if (kind_ == 1)
        setPrice(false);
}

void PetTouchLayer::onTaken(const ResponseData&) {
    // The popup sits in a side frame whose parent is the skills page.
    engine::Node* frame = parent();
    // Climbs from the popup to the nearest side frame; ends with null when there is none, and then
    // nothing below happens.
    while (frame && !dynamic_cast<BaseTipLayer*>(frame))
        frame = frame->parent();
    // Null when the frame hangs on something other than the skills page; the frame is still closed
    // then, without a refresh.
    if (auto* page = frame ? dynamic_cast<PetSkillLayer*>(frame->parent()) : nullptr) {
        page->updateValues();
        page->showChangeEffect();
    }
    // Comes last because the frame holds this popup: once it is removed the popup may be
    // destroyed, so no member may be used afterwards.
    if (frame && frame->parent())
        frame->removeFromParent();
}
