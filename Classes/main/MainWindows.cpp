#include "main/MainWindows.h"

#include "main/AssistantActiveLayer.h"
#include "main/AssistantAssessLayer.h"
#include "main/AssistantFunctionLayer.h"
#include "main/AssistantGuideLayer.h"
#include "main/AssistantTaskLayer.h"
#include "main/AssistantWorldExpLayer.h"
#include "main/CMDLayer.h"
#include "main/MainUIChatNode.h"
#include "main/MainUILayer.h"
#include "main/MainUILayerSupport.h"
#include "main/MainUITLHeadNode.h"
#include "main/SettingBaseLayer.h"
#include "main/SettingBugLayer.h"
#include "main/SettingMessageLayer.h"
#include "main/SettingOtherLayer.h"
#include "main/SettingPushLayer.h"
#include "main/UserreportLayer.h"
#include "records/GlobalDataHelper.h"
#include "ui/FullScreenLayer.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

void MainWindows::registerAll() {
    WindowRegistry& registry = WindowRegistry::shared();
    // The game scene builds its main interface through this part.
    registry.registerPart(kMainUILayerPart, [](engine::Node*, int) { return MainUILayer::create(); });
    // The full-screen frame builds its own head panel through this part, drawn from the role at once.
    registry.registerPart(MainUILayer::kHeadPart, [](engine::Node*, int) -> engine::Node* {
        MainUITLHeadNode* head = MainUITLHeadNode::create();
        if (head)
            head->updateMainRoleInfo();
        return head;
    });
    // The lights and badges asked for before the main interface is made (the login's data).
    mainui::installMainUIAbsentHooks();
    // The chat window's tab change redraws the main interface's preview and a frame's.
    SceneManager::mainInterface().showChatTab = [](engine::Node* node, int tab) {
        MainUIChatNode* chat = dynamic_cast<MainUIChatNode*>(node);
        if (auto* main = dynamic_cast<MainUILayer*>(node))
            chat = main->getMainUIChatNode();
        if (chat)
            chat->updateDisplayChatArray(tab);
    };
    // The chat preview of a full-screen frame (the value is its touch priority), drawn at once; it
    // opens the chat window inside the frame.
    registry.registerPart(FullScreenLayer::kChatPreviewPart, [](engine::Node*, int priority) -> engine::Node* {
        MainUIChatNode* chat = MainUIChatNode::create(priority, true);
        if (chat)
            chat->updateDisplayChatArray(GlobalDataHelper::sharedGlobalDataHelper()->chatTabIndex);
        return chat;
    });
    // The settings pages, which the settings bar opens by function id.
    registry.registerWindow(2010, [] { return SettingBaseLayer::create(); });
    registry.registerWindow(2020, [] { return SettingBugLayer::create(); });
    registry.registerWindow(2030, [] { return SettingMessageLayer::create(); });
    registry.registerWindow(2040, [] { return SettingPushLayer::create(); });
    registry.registerWindow(2050, [] { return SettingOtherLayer::create(); });
#if GAME_DEVELOPER_TOOLS
    registry.registerWindow(2060, [] { return CMDLayer::create(); });
#endif
    // The feedback screen, in a full-screen window of kind 0.
    registry.registerWindow(
        4700, [] { return UserreportLayer::create(); }, 0);

    // Assistant pages: tabs of the tabbed window, and the full-screen windows that show one alone.
    registry.registerTab(4130, []() -> engine::Node* { return AssistantAssessLayer::create(); });
    registry.registerTab(4160, []() -> engine::Node* { return AssistantWorldExpLayer::create(); });
    registry.registerWindow(3620, []() -> engine::Node* { return AssistantWorldExpLayer::create(); });
    registry.registerWindow(4130, []() -> engine::Node* { return AssistantAssessLayer::create(); });
    registry.registerWindow(4160, []() -> engine::Node* { return AssistantWorldExpLayer::create(); });
    registry.registerTab(4140, []() -> engine::Node* { return AssistantGuideLayer::create(); });
    registry.registerTab(4150, []() -> engine::Node* { return AssistantFunctionLayer::create(); });
    // The assistant window without a tab strip shows the guide or the function page alone; the
    // interface opens the function page by itself as 4600.
    registry.registerWindow(4140, []() -> engine::Node* { return AssistantGuideLayer::create(); });
    registry.registerWindow(4150, []() -> engine::Node* { return AssistantFunctionLayer::create(); });
    registry.registerWindow(4600, []() -> engine::Node* { return AssistantFunctionLayer::create(); });
    registry.registerTab(4110, []() -> engine::Node* { return AssistantActiveLayer::create(); });
    registry.registerWindow(4110, []() -> engine::Node* { return AssistantActiveLayer::create(); });
    registry.registerTab(4120, []() -> engine::Node* { return AssistantTaskLayer::create(); });
}
