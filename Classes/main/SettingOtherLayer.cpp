/*
 * Lays out icon buttons from a small table and sends their taps through one handler. The tag given
 * to a button in init is what functionMenu switches on, leading either to a view inside the game
 * or to openSetting, which looks up an address and hands it to the browser. Nothing is kept
 * between taps.
 */
#include "main/SettingOtherLayer.h"

#include "data/GameSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "main/SettingPageHelper.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"

#include <string>

namespace {

struct LinkButton {
    int tag;
    float x;
    float y;
    int icon;
};

// Each tag needs a matching case in functionMenu, or the button does nothing when tapped; 104 is
// not in use. Columns and rows are both 210 apart, with the fifth button starting the second row.
const LinkButton kButtons[] = {
    {101, -315, 150, 12001}, {102, -105, 150, 12003}, {103, 105, 150, 12000},
    {105, 315, 150, 12004},  {106, -315, -60, 12005},
};

} // namespace

SettingOtherLayer* SettingOtherLayer::create() {
    return engine::createAutoreleased<SettingOtherLayer>();
}

bool SettingOtherLayer::init() {
    if (!engine::Layer::init())
        return false;
    setPosition(screenkit::visibleCentre());
    SettingPageHelper::addFrameSprite(this, "com_bottom_bg.png", engine::Point(0, 0), 0);
    GameHelper* helper = GameHelper::sharedGameHelper();
    for (const LinkButton& button : kButtons) {
        const engine::Point point(button.x, button.y);
        helper->AddSpriteFrameMenu("funcbtn_bg.png", "funcbtn_bg.png", 28, this, this,
                                   GameHelper::menuHandler(&SettingOtherLayer::functionMenu), point, button.tag,
                                   button.tag);
        // The icon is a separate sprite at the button's own point, so moving an entry in the table
        // moves both.
        AddIcon(button.icon, point);
    }
    return true;
}

void SettingOtherLayer::AddIcon(int icon, const engine::Point& point) {
    // The number becomes part of the frame name: 12001 gives "funcbtn_12001.png". A frame that is
    // not found is logged and leaves the button without an icon.
    const std::string frame = "funcbtn_" + std::to_string(icon) + ".png";
    SettingPageHelper::addFrameSprite(this, frame.c_str(), point, 2);
}

void SettingOtherLayer::openSetting(const char* key) {
    // The empty default makes an absent setting and a blank one look the same; both are logged and
    // the browser is not opened.
    const std::string address = GameSettings::shared()->getString(key, "");
    if (address.empty()) {
        engine::log("SettingOtherLayer: no address is set for %s", key);
        return;
    }
    PlatformHelper::shared()->openBrowser(address.c_str());
}

void SettingOtherLayer::functionMenu(engine::MenuItem* sender) {
    if (!sender)
        return;
    switch (sender->tag()) {
    case 101:
        GameHelper::sharedGameHelper()->openBugSystemView();
        break;
    case 102:
        openSetting(kOfficialWebSiteKey);
        break;
    case 103:
        openSetting(kOfficialBBSKey);
        break;
    case 105:
        SceneManager::sharedSceneManager()->showHelpLayer(kHelpId);
        break;
    case 106:
        openSetting(kUserAgreementKey);
        break;
    default:
        break;
    }
}
