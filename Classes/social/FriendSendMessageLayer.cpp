/*
 * Lets the player type a short text and sends it to one friend. The field passes each insert and
 * delete to this layer, which keeps the real text in text_ and its length in characterCount_, then
 * writes the result back to the field. These two must change together, because the limit is tested
 * against the count alone. onEnter and onExit pair the observer, the touches and the keyboard, and
 * sendMessage ends by taking the popup off the screen.
 */
#include "social/FriendSendMessageLayer.h"

#include "data/Texts.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "net/SocketHelper.h"
#include "ui/BaseTipLayer.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/TextureHelper.h"

#include "friend.pb.h"

#include <algorithm>

namespace {

const engine::Color3 kGrey(100, 100, 100);
const engine::Color3 kWhite(255, 255, 255);

// In UTF-8 the bytes 0x80 to 0xBF continue a character begun earlier; any other byte starts one.
bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

FriendSendMessageLayer* FriendSendMessageLayer::create(long long friendId, const char* name) {
    return screenkit::create<FriendSendMessageLayer>(friendId, name);
}

bool FriendSendMessageLayer::init(long long friendId, const char* name) {
    if (!engine::Layer::init())
        return false;
    friendId_ = friendId;
    TextureHelper::shared()->addSpriteFramesWithPVRGZFile(kSpriteSheet);
    setContentSize({450.f, 400.f});
    if (engine::Sprite* background = screenkit::sprite(this, "dialog_bg.png", {0.f, 0.f})) {
        const engine::Size size = background->contentSize();
        // The picture is stretched to 450 by 400 whatever its own size: one 225 wide gets a scale
        // of 2. A size of zero is left alone, as it would be divided by.
        if (size.width > 0.f && size.height > 0.f) {
            background->setScaleX(450.f / size.width);
            background->setScaleY(400.f / size.height);
        }
    }
    screenkit::LabelStyle title;
    title.size = 32.f;
    screenkit::label(this, texts::format("FriSendMsg_2", {name ? name : ""}), {-125.f, 210.f}, title);

    field_ = engine::TextField::create(texts::get("FriSendMsg_1"), {450.f, 400.f}, engine::TextAlignment::Left,
                                       screenkit::kDefaultFont, 32.f);
    if (!field_)
        return false;
    field_->setDelegate(this);
    field_->setPosition(15.f, -25.f);
    addChild(field_, 1);
    showEmpty();

    GameHelper::sharedGameHelper()->AddTextMenu(
        texts::get("FriSendMsg_3"), kTouchPriority, this, this,
        [](engine::Node* target, engine::MenuItem* sender) {
            if (auto* popup = dynamic_cast<FriendSendMessageLayer*>(target))
                popup->sendMessage(sender);
        },
        0, -240, kSendTag, -1);
    return true;
}

void FriendSendMessageLayer::onEnter() {
    NetObserverLayer::onEnter();
    addNetObserver(kObserverId);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setReceivesTouches(true);
}

void FriendSendMessageLayer::onExit() {
    setReceivesTouches(false);
    removeNetObserver(kObserverId);
    // The field may still hold the keyboard when the popup leaves, so it is let go here for every
    // way of closing.
    if (field_)
        field_->detachFromInputMethod();
    TextureHelper::shared()->removeSpriteFramesAndPVRGZTexture(kSpriteSheet);
    NetObserverLayer::onExit();
}

bool FriendSendMessageLayer::onTouchBegan(engine::Touch* touch) {
    if (!field_ || !touch)
        return true;
    const engine::Size size = field_->contentSize();
    // The position is taken as the field's centre. A field of 450 by 400 at (15, -25) covers x
    // from -210 to 240 and y from -225 to 175 in this layer's coordinates.
    const engine::Rect area(field_->positionX() - size.width / 2.f, field_->positionY() - size.height / 2.f, size.width,
                            size.height);
    if (area.containsPoint(touchToLocal(touch)))
        field_->attachToInputMethod();
    return true;
}

int FriendSendMessageLayer::calculateChar(const char* text) {
    int count = 0;
    // "a好" is the four bytes 61 E5 A5 BD; A5 and BD are skipped, so the count is 2. Null counts as
    // an empty text.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p)
        if (!isContinuation(*p))
            ++count;
    return count;
}

bool FriendSendMessageLayer::onTextFieldInsertText(engine::TextField* field, const char* text, int length) {
    // The text is cut to the given length; null or a length of zero or less gives an empty piece.
    const std::string piece(text ? text : "", text && length > 0 ? std::size_t(length) : 0);
    if (piece == "\n") {
        if (field)
            field->detachFromInputMethod();
        return true;
    }
    const int added = calculateChar(piece.c_str());
    // A piece that does not fit is dropped whole, not shortened: at 48 characters a piece of 2 is
    // taken, one of 3 is not.
    if (characterCount_ + added > kMaxCharacters)
        return true;
    text_ += piece;
    characterCount_ += added;
    field_->setString(text_);
    return true;
}

bool FriendSendMessageLayer::onTextFieldDeleteBackward(engine::TextField*, const char*, int length) {
    // The field names whole characters; the text is cut there too, never inside a character.
    const std::size_t removed = std::min(text_.size(), std::size_t(std::max(length, 1)));
    // For "a好" (4 bytes) and a length of 1, the cut starts at 3 and moves back over BD and A5 to
    // 1, the start of 好, leaving "a". A length of 3 gives the same result. A length beyond the
    // text empties it.
    std::size_t cut = text_.size() - removed;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text_[cut])))
        --cut;
    text_.erase(cut);
    characterCount_ = calculateChar(text_.c_str());
    // The field shows the text as it is now, so it does not delete a second time by itself.
    field_->setString(text_);
    return true;
}

void FriendSendMessageLayer::keyboardDidShow(engine::KeyboardInfo&) {
    // Keyboard events that come while this field is not the one being edited are ignored.
    if (!field_ || !field_->isAttachedWithInputMethod())
        return;
    field_->setPlaceHolder("");
    field_->setColor(kWhite);
}

void FriendSendMessageLayer::keyboardWillHide(engine::KeyboardInfo&) {
    if (field_ && text_.empty())
        showEmpty();
}

void FriendSendMessageLayer::showEmpty() {
    field_->setPlaceHolder(texts::get("FriSendMsg_1"));
    field_->setPlaceHolderColor(kGrey);
    field_->setColor(kGrey);
}

void FriendSendMessageLayer::sendMessage(engine::Node*) {
    game::GFriend::Msg_50_19 request;
    request.set_friendid(friendId_);
    request.set_memocontent(text_);
    SocketHelper::sharedSocketHelper()->sendMessage(50, 19, request, Loading::Quick);
    // Removing the frame can drop the last reference to this popup while its own method still
    // runs; this one holds it until the return.
    engine::Retained<FriendSendMessageLayer> keep(this);
    // The nearest enclosing BaseTipLayer is closed with everything in it. Without such a frame the
    // popup removes just itself.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (dynamic_cast<BaseTipLayer*>(up)) {
            up->removeFromParent(true);
            return;
        }
    removeFromParent(true);
}
