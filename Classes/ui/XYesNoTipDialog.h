#pragma once

#include "engine/scene/Layer.h"
#include "ui/YesNoDialog.h"

#include <string>

namespace engine {
class MenuItem;
class NineSliceButton;
class ToggleMenuItem;
} // namespace engine

// The confirmation of a paid action, with a "do not ask again" tick box. The tick state is stored
// at once in the user defaults under "XYesNoTipDialog_Type_<tip kind>"; while it holds true,
// showing a dialog of that kind shows nothing and confirms at once (yes action, script code 3).
// Script codes: 3 yes (or confirmed without asking), 4 no.
//
// Layout kind 1 has a yes and a no button, every other kind only the no button; buttons and the
// tick box take touches at -20, and the dialog claims every other touch at -10 while shown.
class XYesNoTipDialog : public engine::Layer {
public:
    using Action = YesNoDialog::Action;

    static constexpr int kTouchPriority = -10;
    static constexpr int kButtonPriority = -20;
    static constexpr int kTickTag = 105;
    static constexpr int kYesButtonTag = 1;
    static constexpr int kNoButtonTag = 2;
    static constexpr int kYesCode = 3;
    static constexpr int kNoCode = 4;

    // The user-defaults key of a tip kind's remembered choice.
    static std::string choiceKey(int tipKind);

    static XYesNoTipDialog* createYesNoDialog(const std::string& text, int tipKind);
    static XYesNoTipDialog* createYesNoDialog(const std::string& text, const std::string& yesText,
                                              const std::string& noText, int tipKind);
    static XYesNoTipDialog* createYesNoDialog(const std::string& text, engine::Node* target, Action yesAction,
                                              int tipKind);
    static XYesNoTipDialog* createYesNoDialog(const std::string& text, const std::string& yesText,
                                              const std::string& noText, engine::Node* target, Action yesAction,
                                              int tipKind);
    static XYesNoTipDialog* create(const std::string& text, const std::string& yesText, const std::string& noText,
                                   engine::Node* target, Action yesAction, Action noAction, const std::string& tickText,
                                   int tipKind);
    static XYesNoTipDialog* createNoDialog(const std::string& text, int tipKind);
    static XYesNoTipDialog* createNoDialog(const std::string& text, const std::string& buttonText, int tipKind);
    static XYesNoTipDialog* createNoDialog(const std::string& text, const std::string& buttonText, engine::Node* target,
                                           Action noAction, int tipKind);

    ~XYesNoTipDialog() override;
    using engine::Layer::init;
    bool init(int layoutKind, const std::string& text, const std::string& yesText, const std::string& noText,
              engine::Node* target, Action yesAction, Action noAction, const std::string& tickText, int tipKind);

    // Shown in a new holder (tag and z 701) on the running scene, or confirmed at once when the
    // choice of the tip kind is remembered.
    void show();
    // Removes the dialog and the holder made for it.
    void closeDialog();
    void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }

    void registerScriptYesNoTipHandler(int handler);
    void unregisterScriptYesNoTipHandler();

    void yesClicked(engine::Node* sender);
    void noClicked(engine::Node* sender);
    // The tick box: stores its state and flushes the store.
    void menuCallBack(engine::MenuItem* sender);

    // Closes with the screen it was shown for, as the question box does.
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int tipKind() const { return tipKind_; }
    engine::ToggleMenuItem* tickBox() const;
    engine::NineSliceButton* yesButton() const;
    engine::NineSliceButton* noButton() const;

private:
    void clicked(const Action& action, int code);

    int scriptHandler_ = 0;
    engine::WeakNodeRef target_;
    Action yesAction_;
    Action noAction_;
    bool autoRemove_ = true;
    int tipKind_ = 0;
    engine::WeakNodeRef holder_;
};
