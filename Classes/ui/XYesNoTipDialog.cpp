/*
 * Asks a question with one or two buttons and a tick box that stores, per tip kind, whether to
 * skip the question in future. The create functions differ in the layout and defaults they pass to
 * init, which builds the dialog. show then reads the stored choice: it either hands the dialog to
 * SceneManager or answers yes at once without displaying it. Both buttons end in clicked, which
 * delivers the answer and may close the dialog, while the tick box writes its setting on its own
 * as soon as it changes.
 */
#include "ui/XYesNoTipDialog.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

namespace {

const char* text(const char* key) {
    return texts::get(key);
}

// Null when the frame is missing, which init takes as a reason to leave out the tick box.
engine::MenuItem* circleItem(const char* frameName) {
    engine::Sprite* picture = screenkit::frameSprite(frameName);
    if (!picture)
        return nullptr;
    return engine::SpriteMenuItem::create(picture);
}

} // namespace

// Kind 3 gives "XYesNoTipDialog_Type_3". Dialogs of the same kind share one choice, and a change
// to this format would lose the choices already stored.
std::string XYesNoTipDialog::choiceKey(int tipKind) {
    return "XYesNoTipDialog_Type_" + std::to_string(tipKind);
}

// Layout 1 shows both buttons. With no target and no actions, the script handler is the only
// receiver left to pass on when a button is pressed.
XYesNoTipDialog* XYesNoTipDialog::createYesNoDialog(const std::string& message, int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(1, message, text("XYesNoTipDialog_1"), text("XYesNoTipDialog_2"),
                                                       nullptr, nullptr, nullptr, text("XYesNoTipDialog_3"), tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::createYesNoDialog(const std::string& message, const std::string& yesText,
                                                    const std::string& noText, int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(1, message, yesText, noText, nullptr, nullptr, nullptr,
                                                       text("XYesNoTipDialog_3"), tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::createYesNoDialog(const std::string& message, engine::Node* target, Action yesAction,
                                                    int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(1, message, text("XYesNoTipDialog_1"), text("XYesNoTipDialog_2"),
                                                       target, std::move(yesAction), nullptr, text("XYesNoTipDialog_3"),
                                                       tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::createYesNoDialog(const std::string& message, const std::string& yesText,
                                                    const std::string& noText, engine::Node* target, Action yesAction,
                                                    int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(1, message, yesText, noText, target, std::move(yesAction),
                                                       nullptr, text("XYesNoTipDialog_3"), tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::create(const std::string& message, const std::string& yesText,
                                         const std::string& noText, engine::Node* target, Action yesAction,
                                         Action noAction, const std::string& tickText, int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(1, message, yesText, noText, target, std::move(yesAction),
                                                       std::move(noAction), tickText, tipKind);
}

// Layout 2 shows a single button, which takes the no text, the no action and the no code. The yes
// text only fills its parameter; init does not read it for this layout.
XYesNoTipDialog* XYesNoTipDialog::createNoDialog(const std::string& message, int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(2, message, text("XYesNoTipDialog_1"), text("XYesNoTipDialog_2"),
                                                       nullptr, nullptr, nullptr, text("XYesNoTipDialog_3"), tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::createNoDialog(const std::string& message, const std::string& buttonText,
                                                 int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(2, message, text("XYesNoTipDialog_1"), buttonText, nullptr,
                                                       nullptr, nullptr, text("XYesNoTipDialog_3"), tipKind);
}

XYesNoTipDialog* XYesNoTipDialog::createNoDialog(const std::string& message, const std::string& buttonText,
                                                 engine::Node* target, Action noAction, int tipKind) {
    return engine::createAutoreleased<XYesNoTipDialog>(2, message, text("XYesNoTipDialog_1"), buttonText, target,
                                                       nullptr, std::move(noAction), text("XYesNoTipDialog_3"),
                                                       tipKind);
}

// Releases a script handler that is still registered when the dialog dies.
XYesNoTipDialog::~XYesNoTipDialog() {
    unregisterScriptYesNoTipHandler();
}

bool XYesNoTipDialog::init(int layoutKind, const std::string& message, const std::string& yesText,
                           const std::string& noText, engine::Node* target, Action yesAction, Action noAction,
                           const std::string& tickText, int tipKind) {
    if (!engine::Layer::init())
        return false;
    target_.reset(target);
    yesAction_ = std::move(yesAction);
    noAction_ = std::move(noAction);
    tipKind_ = tipKind;
    // The layer claims every touch that reaches it, so the buttons and the tick box are given a
    // priority of their own.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    const engine::Point c = screenkit::visibleCentre();
    if (engine::Sprite* background = screenkit::frameSprite("dialog_bg.png")) {
        background->setPosition(c);
        addChild(background);
    }
    GameHelper::sharedGameHelper()->addTextSpriteTitle(this, "提,示", engine::Point(c.x, c.y + 125.f), 1.f, 0, 0);
    if (XColorText* rich = XColorText::create(message, 25, 500)) {
        // The message is laid out in a box 500 wide and moved right by half the unused width: a
        // text 300 wide moves by 100.
        rich->setPosition(c.x + float((500 - rich->getFactWidth()) / 2), c.y + 70.f);
        addChild(rich);
    }

    engine::Menu* tickMenu = nullptr;
    engine::MenuItem* unticked = circleItem("btn_circle_n.png");
    engine::MenuItem* ticked = circleItem("btn_circle_s.png");
    // Both pictures are needed for the toggle. Without them the dialog still opens and can be
    // answered.
    if (unticked && ticked) {
        // The order of the pictures fixes the meaning of the index in menuCallBack: 0 is unticked,
        // 1 ticked.
        engine::ToggleMenuItem* tick =
            engine::ToggleMenuItem::create({unticked, ticked}, [this](engine::MenuItem* s) { menuCallBack(s); });
        tick->setTag(kTickTag);
        tickMenu = engine::Menu::create({tick});
        tickMenu->setTouchPriority(kButtonPriority);
        // The menu and the toggle inside it carry the same tag, and tickBox searches the two
        // levels in turn.
        addChild(tickMenu, 1, kTickTag);
    } else {
        engine::log("XYesNoTipDialog: no tick box pictures, the choice cannot be remembered here");
    }
    engine::SystemFontLabel* tickLabel = engine::SystemFontLabel::create(tickText, screenkit::kDefaultFont, 25.f);
    float labelWidth = 0.f;
    if (tickLabel) {
        tickLabel->setColor(engine::Color3(0, 255, 0));
        tickLabel->setPosition(c.x, c.y - 20.f);
        addChild(tickLabel, 1);
        labelWidth = tickLabel->contentSize().width;
    }
    // Placed after the label because it stands to the left of it: a label 200 wide puts the box at
    // c.x - 130. Without a label the width counts as 0.
    if (tickMenu)
        tickMenu->setPosition(c.x - labelWidth / 2.f - 30.f, c.y - 20.f);

    // Any layout other than 1 gets the single button.
    if (layoutKind == 1) {
        if (engine::NineSliceButton* yes =
                YesNoDialog::createButton(yesText, kButtonPriority, [this](engine::Node* s) { yesClicked(s); })) {
            yes->setPosition(c.x - 100.f, c.y - 90.f);
            addChild(yes, 0, kYesButtonTag);
        }
        if (engine::NineSliceButton* no =
                YesNoDialog::createButton(noText, kButtonPriority, [this](engine::Node* s) { noClicked(s); })) {
            no->setPosition(c.x + 100.f, c.y - 90.f);
            addChild(no, 0, kNoButtonTag);
        }
    } else if (engine::NineSliceButton* no =
                   YesNoDialog::createButton(noText, kButtonPriority, [this](engine::Node* s) { noClicked(s); })) {
        // The single button is centred but keeps the tag of the no button, so noButton finds it in
        // both layouts.
        no->setPosition(c.x, c.y - 90.f);
        addChild(no, 0, kNoButtonTag);
    }
    return true;
}

engine::ToggleMenuItem* XYesNoTipDialog::tickBox() const {
    engine::Node* menu = childByTag(kTickTag);
    return menu ? dynamic_cast<engine::ToggleMenuItem*>(menu->childByTag(kTickTag)) : nullptr;
}

// Null when the dialog has no such button, since a dynamic_cast of null gives null.
engine::NineSliceButton* XYesNoTipDialog::yesButton() const {
    return dynamic_cast<engine::NineSliceButton*>(childByTag(kYesButtonTag));
}

engine::NineSliceButton* XYesNoTipDialog::noButton() const {
    return dynamic_cast<engine::NineSliceButton*>(childByTag(kNoButtonTag));
}

void XYesNoTipDialog::show() {
    // A kind with no stored choice reads as false, so its question is shown.
    if (!engine::UserDefaults::shared().getBool(choiceKey(tipKind_), false)) {
        SceneManager::sharedSceneManager()->addYesNoTipDialog(this);
        engine::Node* holder = parent();
        // Only a parent with SceneManager's tag is remembered as holder. Any other parent is not
        // recorded, so closeDialog does not pass it on for removal.
        holder_.reset(holder && holder->tag() == SceneManager::kYesNoTipDialogTag ? holder : nullptr);
        return;
    }
    // Remembered: confirm without asking; the dialog is never shown and goes with the release pool.
    engine::Retained<XYesNoTipDialog> keep(this);
    // Goes straight to answer rather than through clicked, as a dialog that was never displayed
    // has nothing to close.
    YesNoDialog::answer(this, target_, yesAction_, scriptHandler_, kYesCode);
}

void XYesNoTipDialog::closeDialog() {
    YesNoDialog::removeWithHolder(this, holder_);
}

void XYesNoTipDialog::onEnter() {
    engine::Layer::onEnter();
    // closeDialog is passed as a callback, so that following the target can end in closing this
    // dialog.
    YesNoDialog::followTarget(this, target_, scriptHandler_, [this] { closeDialog(); });
}

void XYesNoTipDialog::registerScriptYesNoTipHandler(int handler) {
    // One handler at a time: the earlier one is released before its number is overwritten.
    unregisterScriptYesNoTipHandler();
    scriptHandler_ = handler;
}

void XYesNoTipDialog::unregisterScriptYesNoTipHandler() {
    // Zero stands for no handler. Resetting to it makes a second call harmless, such as the one
    // from the destructor after an explicit unregister.
    if (scriptHandler_)
        engine::ScriptEngine::removeScriptHandler(scriptHandler_);
    scriptHandler_ = 0;
}

// Runs at each change of the tick box. The choice is stored at once and does not depend on the
// button pressed afterwards; removing the tick stores false again.
void XYesNoTipDialog::menuCallBack(engine::MenuItem* sender) {
    auto* tick = dynamic_cast<engine::ToggleMenuItem*>(sender);
    if (!tick)
        return;
    engine::UserDefaults& store = engine::UserDefaults::shared();
    const std::size_t index = tick->selectedIndex();
    if (index == 0)
        store.setBool(choiceKey(tipKind_), false);
    else if (index == 1)
        store.setBool(choiceKey(tipKind_), true);
    else
        return;
    // A failed write is only logged, and the dialog carries on.
    if (!store.flush())
        engine::log("XYesNoTipDialog: the choice of kind %d could not be written", tipKind_);
}

void XYesNoTipDialog::yesClicked(engine::Node*) {
    clicked(yesAction_, kYesCode);
}

void XYesNoTipDialog::noClicked(engine::Node*) {
    clicked(noAction_, kNoCode);
}

void XYesNoTipDialog::clicked(const Action& action, int code) {
    // The action may remove the dialog, while both the action reference and autoRemove_ belong to
    // it, so it must outlive the call to answer.
    engine::Retained<XYesNoTipDialog> keep(this);
    YesNoDialog::answer(this, target_, action, scriptHandler_, code);
    // With autoRemove_ off the dialog stays open after the answer, and closing it is left to other
    // code.
    if (autoRemove_)
        closeDialog();
}

bool XYesNoTipDialog::onTouchBegan(engine::Touch*) {
    // Claims every touch, so that with swallowing on nothing behind the dialog reacts while it is
    // open.
    return true;
}
