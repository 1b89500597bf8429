#pragma once

// Set-up of the character sheet tests: the screen fixture (windows registered as at start-up,
// replies through the queue and dispatch tick, taps through the touch path, requests read from a
// test server) with the texts, frames and design rows of the sheet and its pages.

#include "data/DesignRows.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ScreenFixture.h"
#include "tests/ui/OverlayTestSupport.h"
#include "ui/ProgressBar.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace persontest {

using testsupport::designRow;

class PersonTest : public testsupport::ScreenTest {
protected:
    PersonTest() {
        frames({"com_left_bg.png", "com_line_short.png", "com_btn_Up_n.png", "com_btn_Up_s.png", "com_yimanji.png",
                "com_weijihuo.png", "com_finish.png", "btn_c_add_n.png", "btn_c_add_s.png", "btn_c_add_d.png",
                "tableview_cell_bg_n.png", "tableview_cell_bg2_s.png", "pro_340_red.png", "pro_340_gre.png",
                "pro_340_yel.png", "pro_340_blu.png", "pro_280_blu.png", "btn_close_n.png", "btn_close_s.png"});
        for (const char* name : {"ui/pack/icon_taozhuang.png", "ui/pack/icon_zhuangtai.png", "ui/pack/ico_jiehun.png",
                                 "ui/com/box_bg.png", "ui/item/1.png"})
            picture(name, 60, 60);
        RoleObject* role = screenkit::role();
        role->job = 2;
        role->sex = 1;
        role->level = 30;
        role->name = "林月如";
    }

    static GlobalDataHelper* store() { return screenkit::store(); }

    // The atlas "ui/pvr/<name>.plist" with one frame "<name>.png".
    void writeAtlas(const std::string& name) {
        const std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n"
            "<key>" +
            name +
            ".png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key>"
            "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>\n"
            "</dict></dict></plist>\n";
        assets.write("ui/pvr/" + name + ".plist", plist);
        assets.write("ui/pvr/" + name + ".pvr.gz", picturefiles::pvrGz(16, 16));
    }
    static bool atlasLoaded(const std::string& name) {
        return engine::FrameAtlas::shared().frameNamed(name + ".png") != nullptr;
    }

    // The worn list: ten slots with the strengthening levels given (-1 an empty slot).
    void setWornLevels(const std::vector<int>& levels) {
        recordlists::clear(store()->equipDataArray);
        for (int level : levels) {
            auto* piece = new BagObject();
            if (level >= 0) {
                piece->sysId = 90001;
                piece->eaObject->strengthLevel = level;
            }
            store()->equipDataArray->addObject(piece);
        }
    }

    // The texts of the quick tips shown now.
    static std::vector<std::string> quickTips() {
        std::vector<std::string> shown;
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                shown.push_back(toolkit::tipText(strip.get()));
        return shown;
    }

    std::string textOf(int tag, engine::Node* root = nullptr) const {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(tag, root));
        return label ? label->string() : std::string("<no label>");
    }
    // The value text of every progress bar under the root, in drawing order.
    static std::vector<std::string> barTexts(engine::Node* root) {
        std::vector<std::string> out;
        for (ProgressBar* bar : testsupport::nodesOfType<ProgressBar>(root))
            out.push_back(bar->valueText() ? bar->valueText()->getString() : "");
        return out;
    }
};

} // namespace persontest
