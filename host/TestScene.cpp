/*
 * Builds a looping animation laid out from the director's design size and puts an input layer on
 * top of it. The order given to addChild stacks the scene: backdrop at -10, band at 1, runner at
 * 2, input layer at 3, so the touch marker shows above the rest. The input layer works without the
 * scene: touches move its marker, and the back key ends the director.
 */
#include "host/TestScene.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

namespace host {

namespace {

engine::ColorLayer* block(const engine::Color4& color, float size) {
    engine::ColorLayer* layer = engine::ColorLayer::create(color, size, size);
    // Turn about the centre.
    layer->setIgnoreAnchorForPosition(false);
    // Position and rotation both refer to this point, so callers place a block by its centre.
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return layer;
}

} // namespace

TestScene* TestScene::create() {
    return engine::createAutoreleased<TestScene>();
}

bool TestScene::init() {
    if (!Scene::init())
        return false;
    const engine::Size size = engine::Director::shared().designResolution();
    addChild(engine::ColorLayer::create(engine::Color4(20, 30, 60, 255), size.width, size.height), -10);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // Each channel stays within a byte: the last block, row 2 and column 3, gets 240, 220,
            // 70.
            engine::ColorLayer* b = block(
                engine::Color4(uint8_t(60 + column * 60), uint8_t(80 + row * 70), uint8_t(220 - column * 50), 255),
                120.f);
            // Dividing by one more than the count leaves equal margins: at 1280 x 960 the columns
            // stand at 256, 512, 768 and 1024, the rows at 240, 480 and 720.
            b->setPosition(size.width * (column + 1) / 5.f, size.height * (row + 1) / 4.f);
            // Turns take from 2 s to 4.5 s, and neighbours turn opposite ways because row + column
            // changes parity between them.
            b->runAction(engine::LoopAction::create(
                engine::RotateAction::by(2.f + float(row + column) * 0.5f, (row + column) % 2 ? 360.f : -360.f)));
            addChild(b);
        }
    engine::ColorLayer* band = engine::ColorLayer::create(engine::Color4(255, 255, 255, 128), size.width, 80.f);
    // Not made by block(), so half its height is subtracted to centre it: it starts at 440 when
    // the height is 960.
    band->setPosition(0.f, size.height * 0.5f - 40.f);
    addChild(band, 1);
    engine::ColorLayer* runner = block(engine::Color4(255, 200, 40, 255), 60.f);
    runner->setPosition(80.f, size.height * 0.5f);
    // The two moves cancel out, so repeating them does not drift: at width 1280 the runner goes
    // from 80 to 1200 and back.
    runner->runAction(engine::LoopAction::create(
        engine::SequenceAction::create({engine::MoveAction::by(3.f, engine::Point(size.width - 160.f, 0.f)),
                                        engine::MoveAction::by(3.f, engine::Point(160.f - size.width, 0.f))})));
    addChild(runner, 2);
    TestSceneLayer* input = TestSceneLayer::create();
    if (!input)
        return false;
    addChild(input, 3);
    return true;
}

TestSceneLayer* TestSceneLayer::create() {
    return engine::createAutoreleased<TestSceneLayer>();
}

bool TestSceneLayer::init() {
    if (!Layer::init())
        return false;
    engine::ColorLayer* marker = block(engine::Color4(255, 60, 60, 200), 40.f);
    marker->setVisible(false);
    addChild(marker);
    // Set before touches are switched on, since both touch handlers use it.
    marker_ = marker;
    setReceivesTouches(true);
    setReceivesDeviceKeys(true);
    return true;
}

bool TestSceneLayer::onTouchBegan(engine::Touch* touch) {
    // Nothing in this class hides the marker again, so it stays where the last touch left it.
    marker_->setVisible(true);
    marker_->setPosition(touchToLocal(touch));
    return true;
}

void TestSceneLayer::onTouchMoved(engine::Touch* touch) {
    marker_->setPosition(touchToLocal(touch));
}

void TestSceneLayer::onBackKey() {
    engine::log("game-host: back key: ending");
    engine::Director::shared().end();
}

} // namespace host
