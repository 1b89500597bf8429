/*
 * Checks the confirmation dialog with a "do not ask again" tick, whose choice is kept per kind in
 * UserDefaults. Ticking stores the choice at once; a later show() for that kind reads it and
 * answers by itself instead of putting the dialog on the scene. Answers go two ways, to the
 * recording target as "yes" or "no" and to the script handler as tag and code, and the tests
 * compare both lists.
 */
#include "ui/XYesNoTipDialog.h"

#include "engine/base/UserDefaults.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/ToggleMenuItem.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogtest::RecordingTarget;
using dialogtest::ScriptRecorder;

class XYesNoTipDialogTest : public toolkit::ToolkitTest {
protected:
    XYesNoTipDialogTest() {
        frame("dialog_bg.png", 600, 340);
        frame("btn_circle_n.png", 40, 40);
        frame("btn_circle_s.png", 40, 40);
        picture("ui/com/btn_n.png", 24, 24);
        picture("ui/com/btn_s.png", 24, 24);
        // Choices outlive the dialog that stored them. Without the reset, a tick from one test
        // would make a dialog of the same kind in another confirm by itself and never be shown.
        engine::UserDefaults::shared().resetStore();
        target = RecordingTarget::create();
    }

    XYesNoTipDialog* dialogOfKind(int tipKind) {
        XYesNoTipDialog* dialog = XYesNoTipDialog::create(
            "buy for 50 gold?", "Buy", "No", target.get(), YesNoDialog::action(&RecordingTarget::onYes),
            YesNoDialog::action(&RecordingTarget::onNo), "do not ask again", tipKind);
        dialog->setTag(900);
        // The handler must be in place before show(), because a remembered kind answers inside
        // that call and a handler added later would miss it.
        dialog->registerScriptYesNoTipHandler(scripts.handler());
        return dialog;
    }
    // Taps the tick box of the shown dialog.
    void tapTick(XYesNoTipDialog* dialog) {
        engine::ToggleMenuItem* tick = dialog->tickBox();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_NE(nullptr, tick);
        touch.tap(at(dialog->childByTag(XYesNoTipDialog::kTickTag)->positionX(), 460.f));
    }
    static bool remembered(int tipKind) {
        return engine::UserDefaults::shared().getBool(XYesNoTipDialog::choiceKey(tipKind), false);
    }

    engine::Retained<RecordingTarget> target;
    ScriptRecorder scripts;
};

TEST_F(XYesNoTipDialogTest, TickThenNoIsRememberedAndTheNextDialogConfirmsAtOnce) {
    XYesNoTipDialog* dialog = dialogOfKind(7);
    dialog->show();
    driver.step();
    ASSERT_NE(nullptr, scene()->childByTag(SceneManager::kYesNoTipDialogTag));
    EXPECT_EQ(-20, dialog->yesButton()->touchPriority());
    EXPECT_EQ(-20, dynamic_cast<engine::Menu*>(dialog->childByTag(XYesNoTipDialog::kTickTag))->touchPriority());

    tapTick(dialog);
    EXPECT_EQ(1u, dialog->tickBox()->selectedIndex());
    EXPECT_TRUE(remembered(7)); // stored at the tick, before any button
    touch.tap(at(740.f, 390.f));
    EXPECT_EQ(std::vector<std::string>{"no"}, target->replies);
    // This dialog sends 3 for yes and 4 for no, where YesNoDialog sends 1 and 2. The 900 is the
    // tag set in dialogOfKind().
    EXPECT_EQ("900:4", scripts.events());
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoTipDialogTag)); // its holder went too

    // The next dialog of kind 7 is never shown: yes at once, code 3.
    XYesNoTipDialog* next = dialogOfKind(7);
    // What was stored is the tick, not the answer given with it: the first dialog was answered
    // with no, yet this one confirms with yes.
    next->show();
    EXPECT_EQ(nullptr, next->parent());
    EXPECT_EQ((std::vector<std::string>{"no", "yes"}), target->replies);
    EXPECT_EQ(next, target->senders.back());
    EXPECT_EQ("900:4,900:3", scripts.events());

    // A one-button dialog of a remembered kind only sends code 3.
    XYesNoTipDialog* single =
        XYesNoTipDialog::createNoDialog("x", "OK", target.get(), YesNoDialog::action(&RecordingTarget::onNo), 7);
    single->registerScriptYesNoTipHandler(scripts.handler());
    single->show();
    EXPECT_EQ(nullptr, single->yesButton());
    // The list has not grown although onNo was passed as the action: with no yes button there is
    // nothing to confirm, and the target is left alone.
    EXPECT_EQ((std::vector<std::string>{"no", "yes"}), target->replies);
    EXPECT_EQ("900:4,900:3,-1:3", scripts.events());

    // Another kind still asks.
    XYesNoTipDialog* other = dialogOfKind(8);
    other->show();
    EXPECT_NE(nullptr, other->parent());
    EXPECT_FALSE(remembered(8));
}

TEST_F(XYesNoTipDialogTest, UntickingStoresFalseAndTheChoiceSurvivesARestart) {
    XYesNoTipDialog* dialog = dialogOfKind(3);
    dialog->show();
    driver.step();
    tapTick(dialog);
    tapTick(dialog);
    EXPECT_EQ(0u, dialog->tickBox()->selectedIndex());
    // remembered() returns false for a key never written too, so has() is needed to show that
    // unticking wrote a false and did not merely leave the key out.
    EXPECT_TRUE(engine::UserDefaults::shared().has(XYesNoTipDialog::choiceKey(3)));
    EXPECT_FALSE(remembered(3));
    touch.tap(at(540.f, 390.f));
    EXPECT_EQ("900:3", scripts.events());

    XYesNoTipDialog* second = dialogOfKind(4);
    second->show();
    driver.step();
    tapTick(second);
    // Closing is not an answer, so it adds no reply, but the tick made before it stays stored.
    second->closeDialog();

    // What the next start of the program reads: only the flushed file.
    engine::UserDefaults::shared().reloadFromFile();
    EXPECT_TRUE(remembered(4));
    EXPECT_FALSE(remembered(3));
    XYesNoTipDialog* afterRestart = dialogOfKind(4);
    afterRestart->show();
    EXPECT_EQ(nullptr, afterRestart->parent());
    // The first "yes" is the tap on the dialog of kind 3, the second the automatic answer of
    // afterRestart; closing the second dialog added none.
    EXPECT_EQ((std::vector<std::string>{"yes", "yes"}), target->replies);
}

TEST_F(XYesNoTipDialogTest, WithoutAutoRemoveEveryClickCountsAndTheLayoutFollowsTheKind) {
    XYesNoTipDialog* dialog = dialogOfKind(5);
    // Without this the first yes would take the dialog off the scene and the second tap would find
    // no button.
    dialog->setAutoRemove(false);
    dialog->show();
    driver.step();
    touch.tap(at(540.f, 390.f));
    touch.tap(at(540.f, 390.f));
    EXPECT_EQ((std::vector<std::string>{"yes", "yes"}), target->replies);
    EXPECT_EQ("900:3,900:3", scripts.events());
    EXPECT_NE(nullptr, dialog->parent());

    // The tick box sits 30 px left of its label, both 20 px below the centre.
    engine::Node* menu = dialog->childByTag(XYesNoTipDialog::kTickTag);
    EXPECT_FLOAT_EQ(460.f, menu->positionY());
    // Only an upper bound of 640 - 30 = 610 is checked for x. tapTick() likewise reads the x from
    // the node instead of assuming a value.
    EXPECT_LT(menu->positionX(), 640.f - 30.f);

    // Layout kinds other than 1 have the no button alone, in the middle; the default texts are the
    // keys while no interface texts are loaded.
    XYesNoTipDialog* single = XYesNoTipDialog::createNoDialog("only", 9);
    EXPECT_EQ(nullptr, single->yesButton());
    EXPECT_EQ(engine::Point(640.f, 390.f), single->noButton()->position());
    XYesNoTipDialog* defaults = XYesNoTipDialog::createYesNoDialog("both", 9);
    EXPECT_EQ("XYesNoTipDialog_1",
              dynamic_cast<engine::SystemFontLabel*>(defaults->yesButton()->titleLabel())->string());
}

} // namespace
