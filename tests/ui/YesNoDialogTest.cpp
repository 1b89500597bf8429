/*
 * Checks the question dialog from creation to closing: buttons and priorities by kind, default
 * texts, answers, and what goes from the scene with it. show() puts the dialog into a holder node
 * that carries the scene-wide tag, while showTop() adds it to the scene directly, so closing has
 * to remove the right node in both cases. An answer reaches the target's action and the script
 * handler, which the fixture records as "yes" or "no" and as tag and code. A counting layer
 * beneath the dialogs shows whether a touch got past them.
 */
#include "ui/YesNoDialog.h"

#include "engine/scene/Layer.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/SceneManager.h"
#include "ui/XColorText.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogtest::RecordingTarget;
using dialogtest::ScriptRecorder;
using dialogtest::TouchCounter;

class YesNoDialogTest : public toolkit::ToolkitTest {
protected:
    YesNoDialogTest() {
        frame("dialog_bg.png", 600, 340);
        picture("ui/com/btn_n.png", 24, 24);
        picture("ui/com/btn_s.png", 24, 24);
        target = RecordingTarget::create();
        counter = TouchCounter::create();
        // At z -10 the counter lies under the dialogs, so a touch it counts is one that no dialog
        // swallowed.
        scene()->addChild(counter.get(), -10);
        driver.step();
    }

    // Both actions are passed even for kinds with one button, which lets a test see that such a
    // kind uses only the no action.
    YesNoDialog* dialogOfKind(int kind) {
        return YesNoDialog::create(kind, "question", "OK", "Cancel", target.get(),
                                   YesNoDialog::action(&RecordingTarget::onYes),
                                   YesNoDialog::action(&RecordingTarget::onNo));
    }

    engine::Retained<RecordingTarget> target;
    engine::Retained<TouchCounter> counter;
    ScriptRecorder scripts;
};

TEST_F(YesNoDialogTest, EachKindHasItsButtonsAndAnswersTargetAndScripts) {
    struct Case {
        int kind;
        bool twoButtons;
        int priority;
    };
    // Kinds 3 and 4 repeat the button layouts of 1 and 2 at priority -130 instead of -20. 7 and 0
    // lie outside 1 to 4 and come out like kind 1, with two buttons at -20.
    const std::vector<Case> kinds = {{1, true, -20},   {2, false, -20}, {3, true, -130},
                                     {4, false, -130}, {7, true, -20},  {0, true, -20}};
    for (const Case& k : kinds) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        // The no button (the single button of one-button kinds) answers 2 and calls the no action.
        target->replies.clear();
        YesNoDialog* dialog = dialogOfKind(k.kind);
        ASSERT_NE(nullptr, dialog);
        // The tag leads each script event, so the one string compared at the end tells the kinds
        // apart: kind 3 yields 43:2 and then 43:1.
        dialog->setTag(40 + k.kind);
        dialog->registerScriptYesNoHandler(scripts.handler());
        dialog->show();
        driver.step();
        ASSERT_EQ(k.twoButtons, dialog->yesButton() != nullptr);
        ASSERT_NE(nullptr, dialog->noButton());
        EXPECT_EQ(k.priority, dialog->noButton()->touchPriority());
        EXPECT_EQ(engine::Size(140.f, 60.f), dialog->noButton()->contentSize());
        // A pair of buttons stands 100 units either side of the middle at x = 640; a single button
        // takes the middle itself.
        EXPECT_EQ(k.twoButtons ? engine::Point(740.f, 390.f) : engine::Point(640.f, 390.f),
                  dialog->noButton()->position());

        // A tap beside the buttons is swallowed by the dialog.
        touch.tap(at(300.f, 700.f));
        EXPECT_EQ(0, counter->touches);

        touch.tap(at(dialog->noButton()->positionX(), 390.f));
        EXPECT_EQ(std::vector<std::string>{"no"}, target->replies);
        EXPECT_EQ(dialog, target->senders.back());
        // The scene-wide tag belongs to the holder, not to the dialog, which has its own tag here.
        // A null result therefore means that the holder went with the answer.
        EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));
        if (!k.twoButtons)
            continue;

        // The yes button answers 1 and calls the yes action.
        YesNoDialog* second = dialogOfKind(k.kind);
        second->setTag(40 + k.kind);
        second->registerScriptYesNoHandler(scripts.handler());
        second->show();
        driver.step();
        EXPECT_EQ(k.priority, second->yesButton()->touchPriority());
        EXPECT_EQ(engine::Point(540.f, 390.f), second->yesButton()->position());
        touch.tap(at(540.f, 390.f));
        EXPECT_EQ((std::vector<std::string>{"no", "yes"}), target->replies);
    }
    // Kinds with two buttons add two entries, no before yes, and kinds 2 and 4 add one each, which
    // makes ten in the order of the table.
    EXPECT_EQ("41:2,41:1,42:2,43:2,43:1,44:2,47:2,47:1,40:2,40:1", scripts.events());
    EXPECT_EQ(0, counter->touches);
}

TEST_F(YesNoDialogTest, FactoriesChooseKindTextsAndActions) {
    // Without interface texts the default titles are the keys themselves.
    struct Case {
        const char* what;
        YesNoDialog* dialog;
        const char* yesTitle; // null: no yes button
        const char* noTitle;
        // What the target hears when yes and then no are clicked. An action the factory was not
        // given adds nothing, and neither does a yes click on a dialog without a yes button.
        std::vector<std::string> repliesAfterBoth;
    };
    const YesNoDialog::Action yes = YesNoDialog::action(&RecordingTarget::onYes);
    const YesNoDialog::Action no = YesNoDialog::action(&RecordingTarget::onNo);
    RecordingTarget* t = target.get();
    const std::vector<Case> cases = {
        {"create", YesNoDialog::create("m", "Y", "N", t, yes, no), "Y", "N", {"yes", "no"}},
        {"yes-no, defaults", YesNoDialog::createYesNoDialog("m"), "YesNoDialog_1", "YesNoDialog_2", {}},
        {"yes-no, texts", YesNoDialog::createYesNoDialog("m", "Y", "N"), "Y", "N", {}},
        {"yes-no, action", YesNoDialog::createYesNoDialog("m", t, yes), "YesNoDialog_1", "YesNoDialog_2", {"yes"}},
        {"yes-no, texts and action", YesNoDialog::createYesNoDialog("m", "Y", "N", t, yes), "Y", "N", {"yes"}},
        {"no, default", YesNoDialog::createNoDialog("m"), nullptr, "YesNoDialog_2", {}},
        {"no, text", YesNoDialog::createNoDialog("m", "B"), nullptr, "B", {}},
        {"no, text and action", YesNoDialog::createNoDialog("m", "B", t, no), nullptr, "B", {"no"}},
    };
    auto title = [](engine::NineSliceButton* button) {
        return dynamic_cast<engine::SystemFontLabel*>(button->titleLabel())->string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.dialog);
        EXPECT_EQ(c.yesTitle != nullptr, c.dialog->yesButton() != nullptr);
        if (c.yesTitle) {
            EXPECT_EQ(c.yesTitle, title(c.dialog->yesButton()));
        }
        EXPECT_EQ(c.noTitle, title(c.dialog->noButton()));
        target->replies.clear();
        // With auto-remove on, the yes click would use up the dialog's one answer and the no click
        // would be ignored, so {"yes", "no"} could not come out. The click methods are called
        // directly because these dialogs are never shown and cannot be tapped.
        c.dialog->setAutoRemove(false);
        c.dialog->yesClicked(nullptr);
        c.dialog->noClicked(nullptr);
        EXPECT_EQ(c.repliesAfterBoth, target->replies);
    }
}

TEST_F(YesNoDialogTest, AutoRemoveAnswersOnceAndWithoutItEveryClickCounts) {
    YesNoDialog* once = dialogOfKind(1);
    // The first click takes the dialog off the scene; this reference keeps it alive for the two
    // clicks and the parent check that follow.
    engine::Retained<YesNoDialog> keep(once);
    once->registerScriptYesNoHandler(scripts.handler());
    once->show();
    driver.step();
    once->yesClicked(nullptr);
    once->yesClicked(nullptr); // before it has gone
    // The one answer is shared by both buttons: after a yes, a no is ignored as well.
    once->noClicked(nullptr);
    EXPECT_EQ(std::vector<std::string>{"yes"}, target->replies);
    EXPECT_EQ("-1:1", scripts.events()); // the tag of a dialog nobody tagged
    EXPECT_EQ(nullptr, once->parent());

    YesNoDialog* repeating = dialogOfKind(3);
    repeating->registerScriptYesNoHandler(scripts.handler());
    repeating->setAutoRemove(false);
    repeating->show();
    driver.step();
    for (int i = 0; i < 3; ++i)
        touch.tap(at(540.f, 390.f));
    touch.tap(at(740.f, 390.f));
    // The records are not cleared in between, so the first "yes" and the first -1:1 come from the
    // dialog above. The three taps on yes and the one on no add the other four.
    EXPECT_EQ((std::vector<std::string>{"yes", "yes", "yes", "yes", "no"}), target->replies);
    EXPECT_EQ("-1:1,-1:1,-1:1,-1:1,-1:2", scripts.events());
    ASSERT_NE(nullptr, repeating->parent());
    // With auto-remove off no click takes the dialog away, so it has to be closed explicitly, and
    // its holder must go with it.
    repeating->closeDialog();
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));

    // Neither target nor handler: a click only closes the dialog.
    YesNoDialog* bare = YesNoDialog::createNoDialog("bare");
    bare->show();
    driver.step();
    touch.tap(at(640.f, 390.f));
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));
}

// A dialog answered to a screen goes within a frame of the screen leaving the running scene, the
// question box and the paid-action confirmation alike; one that a script answers, or one shown
// for the scene itself, stays; while the screen stays, so does the dialog.
TEST_F(YesNoDialogTest, ADialogGoesWithTheScreenItWasShownFor) {
    frame("btn_circle_n.png", 40, 40);
    frame("btn_circle_s.png", 40, 40);
    // The flags choose, in order, the confirmation instead of the question box, a registered
    // script handler, the scene instead of the screen as target, and whether the screen is
    // removed; the last is the expected outcome. In "question for the scene" the screen does
    // leave, but the dialog stays because its target is the scene.
    struct Case {
        const char* what;
        bool tipDialog, scriptHandler, sceneTarget, screenLeaves, stays;
    } cases[] = {
        {"question, screen closed", false, false, false, true, false},
        {"question, screen stays", false, false, false, false, true},
        {"question answered by a script", false, true, false, true, true},
        {"question for the scene", false, false, true, false, true},
        {"confirmation, screen closed", true, false, false, true, false},
        {"confirmation answered by a script", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A recording target placed in the scene plays the part of the screen. It is retained
        // because the clean-up at the end of the loop uses it again after it may already have
        // left.
        engine::Retained<RecordingTarget> screen(RecordingTarget::create());
        scene()->addChild(screen.get());
        // The two branches have different pointer types, so one is cast to the common base to give
        // the conditional a single type.
        engine::Node* answeredTo = c.sceneTarget ? static_cast<engine::Node*>(scene()) : screen.get();
        // The dialog is expected to be destroyed in some cases, and a weak reference can still be
        // asked afterwards where a plain pointer would dangle.
        engine::WeakNodeRef shown;
        if (c.tipDialog) {
            XYesNoTipDialog* dialog = XYesNoTipDialog::create("buy?", "Buy", "No", answeredTo,
                                                              YesNoDialog::action(&RecordingTarget::onYes), nullptr,
                                                              "do not ask again", 77);
            if (c.scriptHandler)
                dialog->registerScriptYesNoTipHandler(scripts.handler());
            dialog->show();
            shown.reset(dialog);
        } else {
            YesNoDialog* dialog = YesNoDialog::create(1, "question", "OK", "Cancel", answeredTo,
                                                      YesNoDialog::action(&RecordingTarget::onYes), nullptr);
            if (c.scriptHandler)
                dialog->registerScriptYesNoHandler(scripts.handler());
            dialog->show();
            shown.reset(dialog);
        }
        // One frame passes with the screen in place, and the dialog must still be there after it;
        // otherwise a dialog that vanished for some other reason would look like a pass.
        driver.step();
        ASSERT_TRUE(shown);
        ASSERT_NE(nullptr, shown.get()->parent());
        if (c.screenLeaves)
            screen->removeFromParent(true);
        // This single frame is all the time the dialog has to notice that its screen has left.
        driver.step();
        const bool stillShown = shown && shown.get()->parent() != nullptr;
        EXPECT_EQ(c.stays, stillShown);
        if (!c.stays) {
            // Gone with its holder: the next touch reaches what lies under it.
            const int before = counter->touches;
            touch.tap(at(100.f, 100.f));
            EXPECT_EQ(before + 1, counter->touches);
        }
        // as<> gives null for a dialog of the other type, so at most one of these two blocks acts.
        // Closing what is still open keeps it from swallowing the touches of the next case.
        if (auto* question = shown.as<YesNoDialog>(); question && stillShown)
            question->closeDialog();
        if (auto* confirmation = shown.as<XYesNoTipDialog>(); confirmation && stillShown)
            confirmation->closeDialog();
        screen->removeFromParent(true);
        driver.step();
    }
    EXPECT_TRUE(testsupport::nodesOfType<YesNoDialog>(scene()).empty());
    EXPECT_TRUE(testsupport::nodesOfType<XYesNoTipDialog>(scene()).empty());
}

TEST_F(YesNoDialogTest, ClosingADialogLeavesTheOtherOpenDialogs) {
    YesNoDialog* first = dialogOfKind(1);
    YesNoDialog* second = dialogOfKind(1);
    first->show();
    second->show();
    // The holder should be destroyed together with its dialog, which only a weak reference can
    // report.
    engine::WeakNodeRef secondHolder(second->parent());
    driver.step();
    ASSERT_EQ(2u, testsupport::nodesOfType<YesNoDialog>(scene()).size());

    // Answering the second takes only its own holder.
    second->noClicked(nullptr);
    EXPECT_FALSE(secondHolder); // gone with its dialog
    ASSERT_NE(nullptr, first->parent());
    // show() gives the chain scene, holder, dialog, so the scene is two levels above. The dialog
    // shown on top below has the scene as its direct parent.
    EXPECT_EQ(scene(), first->parent()->parent());

    // A dialog shown on top (no holder) removes only itself, not the holder of the first.
    engine::Retained<YesNoDialog> top(YesNoDialog::createNoDialog("</cred 提示>"));
    top->showTop();
    driver.step();
    EXPECT_EQ(scene(), top->parent());
    EXPECT_EQ(YesNoDialog::kShowTopZ, top->zOrder());
    // The mark-up is shown as it stands, in a plain label.
    auto* plain = dynamic_cast<engine::SystemFontLabel*>(top->childByTag(YesNoDialog::kMessageTag));
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("</cred 提示>", plain->string());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<XColorText>(top.get()));
    // Only the dialog on top has a button at (640, 390); those of first are at x 540 and 740, so
    // this tap cannot answer it.
    touch.tap(at(640.f, 390.f));
    EXPECT_EQ(nullptr, top->parent());
    ASSERT_NE(nullptr, first->parent());
    // The holder of first still carries the scene-wide tag. Removing by that tag when the top
    // dialog closed would have taken this one instead.
    EXPECT_EQ(SceneManager::kYesNoDialogTag, first->parent()->tag());

    YesNoDialog* overLoading = YesNoDialog::createNoDialog("x");
    overLoading->showOnLoadingLayer();
    EXPECT_EQ(YesNoDialog::kOnLoadingZ, overLoading->zOrder());
    overLoading->closeDialog();

    first->closeDialog();
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kYesNoDialogTag));
    EXPECT_EQ(0, counter->touches);
}

TEST_F(YesNoDialogTest, TheMessageIsCentredAndTheHandlerReleasedWhenReplaced) {
    YesNoDialog* dialog = YesNoDialog::createYesNoDialog("short");
    auto* rich = dynamic_cast<XColorText*>(dialog->childByTag(YesNoDialog::kMessageTag));
    ASSERT_NE(nullptr, rich);
    // The offset is half of what the text leaves free of a width of 500: a text 100 wide would
    // stand at 640 + 200 = 840.
    EXPECT_FLOAT_EQ(640.f + float((500 - rich->getFactWidth()) / 2), rich->positionX());
    EXPECT_FLOAT_EQ(520.f, rich->positionY());

    // Two separate handles are needed to see which of them is released.
    const int first = scripts.handler();
    const int second = scripts.handler();
    dialog->registerScriptYesNoHandler(first);
    // The dialog holds one handler at a time. Registering another must give the old one back, or
    // its script function would stay held with nobody left to release it.
    dialog->registerScriptYesNoHandler(second);
    EXPECT_FALSE(scripts.isHeld(first));
    EXPECT_TRUE(scripts.isHeld(second));
    dialog->unregisterScriptYesNoHandler();
    EXPECT_FALSE(scripts.isHeld(second));
    // 0 is the value for no handler, so a handle that has been released is not kept for a later
    // answer.
    EXPECT_EQ(0, dialog->scriptHandler());
}

} // namespace
