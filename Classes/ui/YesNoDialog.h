#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "ui/ScreenKit.h"

#include <functional>
#include <string>

namespace engine {
class NineSliceButton;
}

// The modal question box: a framed panel in the middle of the screen with the title "提,示", a
// message in rich-text mark-up and one or two buttons. The answer goes to a target object and its
// member function, to a script handler (tag of the dialog, 1 yes, 2 no), or to both.
//
// Kinds: 2 and 4 have only the no button, every other kind a yes and a no button; the buttons of
// kinds 3 and 4 take touches at -130, before the loading boxes and the loading screen swallow
// them, those of every other kind at -20. While in the scene the dialog claims every touch at -10.
class YesNoDialog : public engine::Layer {
public:
    // A reply: called with the target the dialog was given (only while it still exists) and the
    // dialog as the sender.
    using Action = std::function<void(engine::Node* target, engine::Node* sender)>;
    // The reply that calls a member function of the target: YesNoDialog::action(&MyLayer::onYes).
    template <class Target> static Action action(void (Target::*method)(engine::Node* sender)) {
        return [method](engine::Node* target, engine::Node* sender) {
            if (auto* object = dynamic_cast<Target*>(target))
                (object->*method)(sender);
        };
    }

    static constexpr int kTouchPriority = -10;
    static constexpr int kButtonPriority = -20;
    static constexpr int kTopButtonPriority = -130;
    static constexpr int kMessageTag = 5432;
    static constexpr int kYesButtonTag = 1;
    static constexpr int kNoButtonTag = 2;
    static constexpr int kShowTopZ = 702;
    static constexpr int kOnLoadingZ = 1901;
    // Answer codes to scripts.
    static constexpr int kYesCode = 1;
    static constexpr int kNoCode = 2;

    static YesNoDialog* create(int kind, const std::string& text, const std::string& yesText, const std::string& noText,
                               engine::Node* target, Action yesAction, Action noAction);
    static YesNoDialog* create(const std::string& text, const std::string& yesText, const std::string& noText,
                               engine::Node* target, Action yesAction, Action noAction);
    static YesNoDialog* createYesNoDialog(const std::string& text);
    static YesNoDialog* createYesNoDialog(const std::string& text, const std::string& yesText,
                                          const std::string& noText);
    static YesNoDialog* createYesNoDialog(const std::string& text, engine::Node* target, Action yesAction);
    static YesNoDialog* createYesNoDialog(const std::string& text, const std::string& yesText,
                                          const std::string& noText, engine::Node* target, Action yesAction);
    static YesNoDialog* createNoDialog(const std::string& text);
    static YesNoDialog* createNoDialog(const std::string& text, const std::string& buttonText);
    static YesNoDialog* createNoDialog(const std::string& text, const std::string& buttonText, engine::Node* target,
                                       Action noAction);

    ~YesNoDialog() override;
    using engine::Layer::init;
    bool init(int kind, const std::string& text, const std::string& yesText, const std::string& noText,
              engine::Node* target, Action yesAction, Action noAction);

    // In a new holder (tag and z 700) on the running scene.
    void show();
    // Notes the holder node the scene manager put the dialog in (SceneManager::addYesNoDialog), so
    // that closing the dialog takes the holder away too.
    void rememberHolder();
    // Without a holder on the running scene, at z 702 or 1901, the message as plain text.
    void showTop();
    void showOnLoadingLayer();
    // Removes the dialog and, when it was shown in a holder, that holder (never another dialog's).
    void closeDialog();
    void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }
    bool autoRemove() const { return autoRemove_; }

    // The previous handler is released first.
    void registerScriptYesNoHandler(int handler);
    void unregisterScriptYesNoHandler();
    int scriptHandler() const { return scriptHandler_; }

    void yesClicked(engine::Node* sender);
    void noClicked(engine::Node* sender);

    // A dialog answered to a screen follows it: when the screen it was shown for leaves the running
    // scene (its window closed or replaced), the dialog goes too instead of swallowing every touch
    // with answers nobody receives.
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int kind() const { return kind_; }
    const std::string& message() const { return message_; }
    engine::NineSliceButton* yesButton() const;
    engine::NineSliceButton* noButton() const;

    // The standard dialog button: an screenkit::kDefaultFont 28 white title on "ui/com/btn_n.png" (highlighted:
    // "ui/com/btn_s.png") of 140 x 60, firing on a release inside. Also used by the tip dialog.
    static engine::NineSliceButton* createButton(const std::string& title, int touchPriority,
                                                 std::function<void(engine::Node* sender)> onClick);
    // Removes `dialog` from its parent and then the holder made for it, unless the holder has
    // meanwhile taken other children (another dialog's holder is never removed). Also used by the
    // tip dialog.
    static void removeWithHolder(engine::Node* dialog, engine::WeakNodeRef& holder);
    // The answer of `dialog`: the reply on the target while the target lives, then the script
    // handler's event of the code. The handler is read after the reply, which may unregister it.
    // Also used by the tip dialog.
    static void answer(engine::Node* dialog, const engine::WeakNodeRef& target, Action reply, const int& scriptHandler,
                       int code);
    // Checks every frame, while `dialog` is shown, that the target it answers to is still on the
    // running scene, and closes the dialog once it is not. Only for a target shown at the time and a
    // dialog without a script handler (a script may answer a dialog whose screen has gone). Also
    // used by the tip dialog.
    static void followTarget(engine::Node* dialog, const engine::WeakNodeRef& target, const int& scriptHandler,
                             std::function<void()> close);

private:
    void clicked(const Action& action, int code);
    void showWithPlainMessage(int z);

    int scriptHandler_ = 0;
    engine::WeakNodeRef target_;
    Action yesAction_;
    Action noAction_;
    bool autoRemove_ = true;
    std::string message_;
    bool answered_ = false;
    int kind_ = 1;
    engine::WeakNodeRef holder_;
};
