#pragma once

#include "engine/input/InputMethod.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TextField.h"
#include "net/Replies.h"

#include "family.pb.h"

#include <string>

namespace engine {
class MenuItem;
}

// The first page of the guild window: the guild's name, master, level, members, funds and the
// player's contribution; the guild declaration, which a post with the right permission edits and
// saves; leaving (or, for the master, dissolving) the guild; and the activity panel from which the
// guild activities open over the guild window. Left tab 71 and page 1510 of the guild window.
class GangInforLayer : public engine::Layer, public engine::TextFieldDelegate, public engine::InputMethodDelegate {
public:
    static constexpr int kFunctionId = 71;
    static constexpr int kPageId = 1510;
    static constexpr int kHelpId = 45;
    // The declaration is cut to its first 59 characters when it is longer than this.
    static constexpr int kDeclarationChars = 58;
    static constexpr int kButtonPriority = 28;

    // Button and node tags.
    static constexpr int kLeaveTag = 102;
    static constexpr int kDeclarationTag = 104;
    static constexpr int kSaveTag = 105;
    static constexpr int kValuesTag = 100000;
    static constexpr int kDonateTag = 200;
    static constexpr int kAdventureTag = 201;
    static constexpr int kManyHeroesTag = 202;
    static constexpr int kXiulianTag = 203;
    static constexpr int kTasksTag = 204;
    static constexpr int kBeastTag = 206;
    // The script function that opens the guild beast.
    static constexpr const char* kBeastFunction = "openFeedAnimalLayer";

    static GangInforLayer* create();
    ~GangInforLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Redraws the values and the declaration from the store's guild records.
    void update();
    void menuCallBack(engine::MenuItem* sender);
    // The "yes" of the leave or dissolve confirmation.
    void yesNoDialogClicked(engine::Node* sender);

    bool onTextFieldInsertText(engine::TextField* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextField* field, const char* deleted, int length) override;
    void keyboardWillShow(engine::KeyboardInfo& info) override;
    void keyboardDidShow(engine::KeyboardInfo& info) override;
    void keyboardWillHide(engine::KeyboardInfo& info) override;
    void keyboardDidHide(engine::KeyboardInfo& info) override;

    const std::string& declaration() const { return declaration_; }
    engine::TextField* declarationField() const { return field_; }
    bool firstReplySeen() const { return firstReplySeen_; }

private:
    // Builds the page's nodes once.
    void OnUIDeal();
    void buildActivityPanel();
    void openActivity(int tag);
    void saveDeclaration();
    void askToLeave();

    void onGuildInfo(const game::GFamily::Msg_120_2_& reply);
    void onLeft(const ResponseData& reply);
    void onDeclarationSaved(const ResponseData& reply);
    void onLeaderRewardTaken(const ResponseData& reply);

    Replies replies_;
    engine::TextField* field_ = nullptr;
    std::string declaration_;
    bool firstReplySeen_ = false;
};
