/*
 * Builds a modal box with a message and one or two buttons, and carries the answer to a target
 * node and a script handler. The create functions fill in defaults and end in init, which lays out
 * the children. A button press goes through clicked to answer and then, with auto-remove on, to
 * closeDialog. The box is shown either in a holder node or directly on the running scene; holder_
 * records which, so that closing removes the right nodes. The static helpers take the dialog and
 * its fields as arguments because another dialog class uses them too.
 */
#include "ui/YesNoDialog.h"

#include "data/Texts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "script/LuaHelper.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

namespace {

// Callers in this file name their own parameter message, since a parameter called text would hide
// this function.
const char* text(const char* key) {
    return texts::get(key);
}

bool oneButtonKind(int kind) {
    return kind == 2 || kind == 4;
}

} // namespace

// Returns null when the label or the button cannot be made, and init then leaves that button out.
// The highlighted picture is optional: without it the button is still built and works.
engine::NineSliceButton* YesNoDialog::createButton(const std::string& title, int touchPriority,
                                                   std::function<void(engine::Node* sender)> onClick) {
    engine::SystemFontLabel* label = engine::SystemFontLabel::create(title, screenkit::kDefaultFont, 28.f);
    if (!label)
        return nullptr;
    label->setColor(engine::Color3(255, 255, 255));
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create("ui/com/btn_n.png");
    engine::NineSliceButton* button = engine::NineSliceButton::create(label, normal);
    if (!button)
        return nullptr;
    if (engine::NineSliceSprite* highlighted = engine::NineSliceSprite::create("ui/com/btn_s.png")) {
        highlighted->setPreferredSize(engine::Size(140.f, 60.f));
        button->setBackgroundForState(highlighted, engine::ControlState::Highlighted);
    }
    // The background must not follow the title's size, or the fixed 140 x 60 set next would not
    // hold for long and short titles alike.
    button->setAdjustsBackgroundToTitle(false);
    button->setPreferredSize(engine::Size(140.f, 60.f));
    button->setTouchPriority(touchPriority);
    button->addHandler(engine::kControlTouchUpInside,
                       [onClick](engine::Control* sender, engine::ControlEvent) { onClick(sender); });
    return button;
}

YesNoDialog* YesNoDialog::create(int kind, const std::string& text, const std::string& yesText,
                                 const std::string& noText, engine::Node* target, Action yesAction, Action noAction) {
    return engine::createAutoreleased<YesNoDialog>(kind, text, yesText, noText, target, std::move(yesAction),
                                                   std::move(noAction));
}

YesNoDialog* YesNoDialog::create(const std::string& message, const std::string& yesText, const std::string& noText,
                                 engine::Node* target, Action yesAction, Action noAction) {
    return create(1, message, yesText, noText, target, std::move(yesAction), std::move(noAction));
}

YesNoDialog* YesNoDialog::createYesNoDialog(const std::string& message) {
    return create(1, message, text("YesNoDialog_1"), text("YesNoDialog_2"), nullptr, nullptr, nullptr);
}

YesNoDialog* YesNoDialog::createYesNoDialog(const std::string& message, const std::string& yesText,
                                            const std::string& noText) {
    return create(1, message, yesText, noText, nullptr, nullptr, nullptr);
}

YesNoDialog* YesNoDialog::createYesNoDialog(const std::string& message, engine::Node* target, Action yesAction) {
    return create(1, message, text("YesNoDialog_1"), text("YesNoDialog_2"), target, std::move(yesAction), nullptr);
}

YesNoDialog* YesNoDialog::createYesNoDialog(const std::string& message, const std::string& yesText,
                                            const std::string& noText, engine::Node* target, Action yesAction) {
    return create(1, message, yesText, noText, target, std::move(yesAction), nullptr);
}

YesNoDialog* YesNoDialog::createNoDialog(const std::string& message) {
    // Kind 2 draws no yes button, so the yes text passed here is stored nowhere and never seen.
    return create(2, message, text("YesNoDialog_1"), text("YesNoDialog_2"), nullptr, nullptr, nullptr);
}

YesNoDialog* YesNoDialog::createNoDialog(const std::string& message, const std::string& buttonText) {
    return create(2, message, text("YesNoDialog_1"), buttonText, nullptr, nullptr, nullptr);
}

YesNoDialog* YesNoDialog::createNoDialog(const std::string& message, const std::string& buttonText,
                                         engine::Node* target, Action noAction) {
    return create(2, message, text("YesNoDialog_1"), buttonText, target, nullptr, std::move(noAction));
}

YesNoDialog::~YesNoDialog() {
    // The handler id is the dialog's own; nothing else releases it once the dialog is gone.
    unregisterScriptYesNoHandler();
}

bool YesNoDialog::init(int kind, const std::string& message, const std::string& yesText, const std::string& noText,
                       engine::Node* target, Action yesAction, Action noAction) {
    if (!engine::Layer::init())
        return false;
    kind_ = kind;
    message_ = message;
    // The target is held weakly: the dialog does not keep its screen alive, and answer and
    // followTarget both have to ask whether it still exists.
    target_.reset(target);
    yesAction_ = std::move(yesAction);
    noAction_ = std::move(noAction);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setReceivesTouches(true);

    const engine::Point c = screenkit::visibleCentre();
    if (engine::Sprite* background = screenkit::frameSprite("dialog_bg.png")) {
        background->setPosition(c);
        addChild(background);
    }
    GameHelper::sharedGameHelper()->addTextSpriteTitle(this, "提,示", engine::Point(c.x, c.y + 125.f), 1.f, 0, 0);
    // The renderer draws each line from the left edge of a 500-wide picture centred on its
    // position; shifting by half the unused width centres the widest line.
    if (XColorText* rich = XColorText::create(message, 25, 500)) {
        // A message whose widest line is 300 starts 100 to the right of the centred picture's
        // position.
        rich->setPosition(c.x + float((500 - rich->getFactWidth()) / 2), c.y + 40.f);
        addChild(rich, 0, kMessageTag);
    }

    const int priority = (kind == 3 || kind == 4) ? kTopButtonPriority : kButtonPriority;
    if (oneButtonKind(kind)) {
        if (engine::NineSliceButton* no = createButton(noText, priority, [this](engine::Node* s) { noClicked(s); })) {
            no->setPosition(c.x, c.y - 90.f);
            addChild(no, 0, kNoButtonTag);
        }
    } else {
        if (engine::NineSliceButton* yes =
                createButton(yesText, priority, [this](engine::Node* s) { yesClicked(s); })) {
            yes->setPosition(c.x - 100.f, c.y - 90.f);
            addChild(yes, 0, kYesButtonTag);
        }
        if (engine::NineSliceButton* no = createButton(noText, priority, [this](engine::Node* s) { noClicked(s); })) {
            no->setPosition(c.x + 100.f, c.y - 90.f);
            addChild(no, 0, kNoButtonTag);
        }
    }
    return true;
}

engine::NineSliceButton* YesNoDialog::yesButton() const {
    return dynamic_cast<engine::NineSliceButton*>(childByTag(kYesButtonTag));
}

engine::NineSliceButton* YesNoDialog::noButton() const {
    return dynamic_cast<engine::NineSliceButton*>(childByTag(kNoButtonTag));
}

void YesNoDialog::show() {
    SceneManager::sharedSceneManager()->addYesNoDialog(this);
}

// Only a parent carrying the scene manager's dialog tag counts as a holder. With any other parent,
// or none, the reference is cleared, so closing the dialog can never take an ordinary parent away
// with it.
void YesNoDialog::rememberHolder() {
    engine::Node* holder = parent();
    holder_.reset(holder && holder->tag() == SceneManager::kYesNoDialogTag ? holder : nullptr);
}

void YesNoDialog::showTop() {
    showWithPlainMessage(kShowTopZ);
}

void YesNoDialog::showOnLoadingLayer() {
    showWithPlainMessage(kOnLoadingZ);
}

// Without a running scene this returns before anything is changed, so the dialog keeps its rich
// message and its holder. Otherwise the message is swapped for a plain label under the same tag,
// which lets a further call find and replace it.
void YesNoDialog::showWithPlainMessage(int z) {
    engine::Node* scene = engine::Director::shared().runningScene();
    if (!scene) {
        engine::log("YesNoDialog: no running scene to show the dialog on");
        return;
    }
    if (engine::Node* rich = childByTag(kMessageTag))
        rich->removeFromParent(true);
    const engine::Point c = screenkit::visibleCentre();
    if (engine::SystemFontLabel* plain =
            engine::SystemFontLabel::create(message_, screenkit::kDefaultFont, 25.f, engine::Size(500.f, 150.f),
                                            engine::TextAlignment::Left, engine::VerticalTextAlignment::Center)) {
        plain->setPosition(c.x, c.y + 40.f);
        addChild(plain, 0, kMessageTag);
    }
    // The dialog now hangs directly on the scene; a holder noted earlier must not be removed when
    // it closes.
    holder_.reset();
    scene->addChild(this, z);
}

void YesNoDialog::removeWithHolder(engine::Node* dialog, engine::WeakNodeRef& holder) {
    // Leaving the parent may drop the last reference to the dialog. The holder argument is usually
    // a field of that same dialog, so the dialog has to outlive the lines below.
    engine::Retained<engine::Node> keep(dialog);
    dialog->removeFromParent(true);
    engine::Node* made = holder.get();
    holder.reset();
    if (made && made->childCount() == 0)
        made->removeFromParent(true);
}

// The reply is taken by value, so the copy being run stays whole even if the dialog's own action
// is replaced or destroyed meanwhile. The dialog itself is used again after the reply for its tag,
// so the caller must keep it alive, as clicked does.
void YesNoDialog::answer(engine::Node* dialog, const engine::WeakNodeRef& target, Action reply,
                         const int& scriptHandler, int code) {
    if (engine::Node* node = target.get(); node && reply)
        reply(node, dialog);
    if (scriptHandler)
        LuaHelper::sharedLuaHelper()->executeYesNoDialogEvent(scriptHandler, dialog->tag(), code);
}

void YesNoDialog::closeDialog() {
    removeWithHolder(this, holder_);
}

void YesNoDialog::followTarget(engine::Node* dialog, const engine::WeakNodeRef& target, const int& scriptHandler,
                               std::function<void()> close) {
    engine::Node* shownFor = target.get();
    // Nothing is watched when there is no target, when it is not on screen yet, or when it is the
    // running scene itself.
    if (!shownFor || !shownFor->isRunning() || shownFor == engine::Director::shared().runningScene())
        return;
    const engine::WeakNodeRef followed(shownFor);
    // The handler id is captured by reference, so it must be a field living as long as the dialog,
    // not a local copy. In return, a handler registered after the dialog was shown stops the
    // closing from the next frame on, and unregistering it makes the check active again.
    dialog->schedule("YesNoDialog::followTarget", [dialog, followed, &scriptHandler, close](float) {
        if (scriptHandler)
            return;
        engine::Node* node = followed.get();
        if (node && node->isRunning())
            return;
        engine::log("YesNoDialog: the screen it was shown for has gone; the dialog closes");
        // The check ends before the dialog closes, so it cannot fire a second time, and the dialog
        // is retained until close has returned.
        dialog->unschedule("YesNoDialog::followTarget");
        engine::Retained<engine::Node> keep(dialog);
        close();
    });
}

void YesNoDialog::onEnter() {
    engine::Layer::onEnter();
    followTarget(this, target_, scriptHandler_, [this] { closeDialog(); });
}

void YesNoDialog::registerScriptYesNoHandler(int handler) {
    unregisterScriptYesNoHandler();
    scriptHandler_ = handler;
}

// Zero means no handler. Setting it here lets the destructor call this again after an explicit
// unregister without releasing the same id twice.
void YesNoDialog::unregisterScriptYesNoHandler() {
    if (scriptHandler_)
        engine::ScriptEngine::removeScriptHandler(scriptHandler_);
    scriptHandler_ = 0;
}

void YesNoDialog::yesClicked(engine::Node*) {
    clicked(yesAction_, kYesCode);
}

void YesNoDialog::noClicked(engine::Node*) {
    clicked(noAction_, kNoCode);
}

// With auto-remove on, the first click decides: answered_ is set before the reply runs, so a click
// arriving during or after it is ignored. With auto-remove off, each click is answered and the
// dialog stays until someone calls closeDialog.
void YesNoDialog::clicked(const Action& action, int code) {
    if (autoRemove_) {
        if (answered_)
            return;
        answered_ = true;
    }
    // The reply may close or release the dialog; it stays alive to the end of the click.
    engine::Retained<YesNoDialog> keep(this);
    answer(this, target_, action, scriptHandler_, code);
    // The flag is read again here, so a reply that calls setAutoRemove(false) keeps the dialog
    // open.
    if (autoRemove_)
        closeDialog();
}

// Claiming the touch, together with the swallowing set in init, keeps it from layers behind the
// dialog. The buttons have lower priority numbers and are asked first.
bool YesNoDialog::onTouchBegan(engine::Touch*) {
    return true;
}
