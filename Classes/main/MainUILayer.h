#pragma once

#include "engine/scene/Layer.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "main/MainUIBtnData.h"
#include "data/WindowRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MaskNode;
class MenuItem;
class ProgressView;
class Sprite;
class SystemFontLabel;
} // namespace engine
class MainUIChatNode;
class MainUITLHeadNode;
class MainUITipsNode;
class MainUIZoomButton;

// The button set of the main interface by map kind.
enum tMainUISelectBtnState {
    tMainUISelectBtnState_City = 0,
    tMainUISelectBtnState_Dungeon = 1,
    tMainUISelectBtnState_WorldBoss = 2,
};

// The main interface over the map of the game scene: the head panel, the function buttons by
// function id, the top row of event buttons, the zoom function menu, the chat preview, the tip
// icons, the quest panel (drawn by a script), the experience bar, the clock, the back button of
// dungeon and world-boss maps and the two trial buttons. It lays them out for the kind of map
// shown, hides them while something covers the map, and is the one dispatcher that opens every
// feature by function id.
//
// Positions are relative to the visible rectangle (L, R, B, T, centre Cx, Cy); a hidden group is
// moved 2000 units off screen. The head panel, chat preview and tip icons are built by their own
// classes, found in the window registry under their class names.
class MainUILayer : public engine::Layer {
public:
    // Fixed tags.
    static constexpr int kLayerTag = 6;
    static constexpr int kQuestToggleTag = 8889;
    static constexpr int kQuestClipTag = 8890;
    static constexpr int kRightToggleTag = 8899;
    static constexpr int kBackButton = 2500;
    static constexpr int kFashionTrialButton = 9010;
    static constexpr int kPetTrialButton = 9011;
    static constexpr int kFirstRechargeTag = 12;
    static constexpr int kSignInTag = 13;
    static constexpr int kLoginAwardTag = 1943;
    static constexpr int kButtonPriority = 59;
    static constexpr int kZoomPriority = 58;
    static constexpr int kMarriageButton = 4800;
    static constexpr float kOffScreen = 2000.f;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kAutoOpenDelay = 3.f;

    // Part names in the window registry.
    static constexpr const char* kHeadPart = "MainUITLHeadNode";
    static constexpr const char* kChatPart = "MainUIChatNode";
    static constexpr const char* kTipsPart = "MainUITipsNode";
    static constexpr const char* kFriendsOnekeyAddPart = "FriendsOnekeyAdd";
    static constexpr const char* kLoginAwardPart = "LoginAwardLayer";
    // The variant of window 1500 for a player without a guild (the guild list).
    static constexpr int kGangListVariant = WindowRegistry::kGangListVariant;

    // Design tables.
    static constexpr const char* kOpenLevelTable = "功能开放等级表";
    static constexpr const char* kWelfareTable = "福利功能开启";
    static constexpr const char* kLimitTimeIconTable = "限时活动图标配置";
    static constexpr const char* kTrialItemTable = "体验物品";

    static MainUILayer* create();
    bool init() override;
    ~MainUILayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // --- Building and layout ---
    void reloadMainUILayer(bool rebuild);
    void changeMainUIBtnType(int state);
    void hideAllButton();
    void showAllButton();
    void waitShowButtonFinish();
    void hideShowMenuCallback(engine::MenuItem* sender);
    MainUIBaseMenuNodeNew* createMenu(engine::Node* container, const engine::Point& at, int functionId, int icon);
    void addMenu(int kind, const engine::Point& at, int functionId, int icon);
    void removeMenu(int functionId);
    bool isMenuShowed(int functionId) const;
    engine::Point menuDictionaryPos(int functionId) const;
    engine::Node* getRightButtomNode() const { return rightBottom_; }
    MainUIChatNode* getMainUIChatNode() const { return chat_; }
    void updateExperienceBar();
    void updateServerTime();
    // The clock text of an hour and minute.
    static std::string clockText(int hour, int minute);

    // --- Trial buttons and leaving a map ---
    void createExperienceFashionButton();
    void createExperiencePetButton();
    void deleteExperienceFashionButton();
    void deleteExperiencePetButton();
    void experienceButtonCallback(engine::MenuItem* sender);
    void MenuItemsCallback_backbtn(engine::MenuItem* sender);
    // The scripts' form: a sender that is not a menu item is ignored.
    void MenuItemsCallback_backbtn(engine::Node* sender);
    void exitSceneClicked();
    void openSignInLayerBySel();
    void openSevenDayLayerBySel();

    // --- Dispatch ---
    void MenuItemsCallback_bottomRight(engine::MenuItem* sender);
    void MenuItemsCallback_bottomRight(engine::Node* sender);
    void petHeadMenuCallback(engine::MenuItem* sender);
    int fastOpenBtnWithID(int functionId, int sub);
    int deelWithAllFunction(int functionId, int sub);

    // --- Zoom menu ---
    void updateZoomButtons();
    void openGongNengMenu(bool open, bool pointGuide);
    void changeMusicGongNengMenu();

    // --- Function lists ---
    std::vector<int> nowOpenfunctionArray() const;
    std::vector<int> compareBackNewArray(const std::vector<int>& ids) const;
    void newFuctionOpen();
    void newActiveOpen();
    void newActiveOpenFinish(int functionId);
    void testOpenAllFunction();

    // --- Top row and blinking ---
    void updataTopButton();
    void updateQiriButton();
    int getShouChongPosIconTag() const;
    int getTargetPosIconTag() const;
    void removeShouChongPosIcon();
    void removeTargetPosIcon();
    void setBlinkState(int functionId, bool on, int count);
    void updateFunctionIconNum(int functionId, int count);
    void updataActiveButtonBlink();
    void updateFuliButtonBlink();
    void makeFuliButtonBlink(bool flag);
    void updateAllTopButtonBlink();
    void updateLimitTimeActivityIcon();
    void MarriedCountCallBack();

    // --- Reading the state (tests and the guide) ---
    MainUIBaseMenuNodeNew* button(int functionId) const;
    const MainUIButtonRegistry& buttons() const { return registry_; }
    MainUIBtnData& buttonData() { return *data_; }
    MainUIZoomButton* zoomButton() const { return zoom_; }
    // The same under the names scripts read.
    MainUIZoomButton* mainUIZoomButton() const { return zoom_; }
    MainUIBtnData* mainUIBtnData() const { return data_.get(); }
    engine::Node* leftContainer() const { return left_; }
    engine::Node* rightContainer() const { return right_; }
    engine::Node* lowerContainer() const { return lower_; }
    MainUITLHeadNode* headNode() const { return head_; }
    MainUITipsNode* tipsNode() const { return tips_; }
    // The same two under the names the scripts read.
    MainUITLHeadNode* mainUITLHeadNode() const { return head_; }
    MainUITipsNode* mainUITipsNode() const { return tips_; }
    engine::MenuItem* rightToggleItem() const { return rightToggle_; }
    engine::MenuItem* questToggleItem() const { return questToggle_; }
    engine::Node* questClip() const { return questClip_; }
    engine::Node* questContent() const { return questContent_; }
    engine::Sprite* questArrow() const { return questArrow_; }
    engine::Sprite* rightArrow() const { return rightArrow_; }
    engine::ProgressView* experienceBar() const { return expBar_; }
    engine::SystemFontLabel* levelLabel() const { return levelLabel_; }
    engine::SystemFontLabel* clockLabel() const { return clockLabel_; }
    bool buttonsShown() const { return buttonsShown_; }
    bool rightButtonsShown() const { return rightShown_; }
    bool questPanelShown() const { return questShown_; }
    bool guideFilterOn() const { return guideFilter_; }
    bool layoutApplied() const { return layoutApplied_; }
    bool welfareRecomputeAllowed() const { return welfareAllowed_; }
    // Seconds of the server clock at which the limited-time icon is checked again (0 when none).
    std::int64_t nextLimitTimeCheck() const { return nextLimitCheck_; }
    int marriageCountdown() const { return marriageLeft_; }
    int selectedState() const { return state_; }

    // The points of the layout (in the HUD's space).
    static engine::Point visibleLeftBottom();
    static engine::Point visibleRightTop();
    engine::Point chatShownPosition() const { return chatShown_; }
    engine::Point chatHiddenPosition() const { return chatHidden_; }
    engine::Point questClipPosition() const;
    engine::Point questTogglePosition() const;

private:
    void runEntryRoutine();
    void clearBuilt();
    void buildQuestPanel();
    void questPartsHome();
    void guidePointerRule();
    void removeFromRight(int functionId);
    void startMarriageCountdown(MainUIBaseMenuNodeNew* button, int seconds);
    void openBar(const std::vector<int>& ids, int selected, int parent);
    void openFull(engine::Node* screen, int kind);
    void setGuideLayerVisible(bool visible);
    void moveGuideLayer(const engine::Point& to);

    MainUITLHeadNode* head_ = nullptr;
    engine::ProgressView* expBar_ = nullptr;
    engine::SystemFontLabel* levelLabel_ = nullptr;
    engine::SystemFontLabel* clockLabel_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
    engine::Node* lower_ = nullptr;
    engine::Node* rightBottom_ = nullptr;
    engine::Node* questContent_ = nullptr;
    engine::Node* questClip_ = nullptr;
    engine::MenuItem* questToggle_ = nullptr;
    engine::Sprite* questArrow_ = nullptr;
    engine::MenuItem* rightToggle_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    bool questShown_ = true;
    bool rightShown_ = true;
    MainUIChatNode* chat_ = nullptr;
    engine::Point chatShown_;
    engine::Point chatHidden_;
    bool guideFilter_ = false;
    bool welfareAllowed_ = false;
    bool layoutApplied_ = false;
    MainUIButtonRegistry registry_;
    MainUIZoomButton* zoom_ = nullptr;
    std::unique_ptr<MainUIBtnData> data_;
    MainUITipsNode* tips_ = nullptr;
    bool buttonsShown_ = true;
    int state_ = 0;
    std::int64_t nextLimitCheck_ = 0;
    int marriageLeft_ = 0;
    bool entered_ = false;
};
