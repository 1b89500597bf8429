/*
 * Shows a node only through a rectangular stencil: init draws the rectangle, gives it to a mask
 * node and hangs the caller's node under that mask.
 */
#include "ui/SimpleClipLayer.h"

#include "engine/ui/MaskNode.h"
#include "engine/ui/ShapeNode.h"

SimpleClipLayer* SimpleClipLayer::create(engine::Node* node, float width, float height) {
    return engine::createAutoreleased<SimpleClipLayer>(node, width, height);
}

bool SimpleClipLayer::init(engine::Node* node, float width, float height) {
    if (!engine::Layer::init())
        return false;
    engine::ShapeNode* stencil = engine::ShapeNode::create();
    const engine::Color4F white(1.f, 1.f, 1.f, 1.f);
    // Width 200 and height 100 give a stencil up to (200, 115), while the mask's content size
    // stays 200 x 100.
    stencil->drawPolygon({engine::Point(0.f, 0.f), engine::Point(width, 0.f),
                          engine::Point(width, height + kExtraHeight), engine::Point(0.f, height + kExtraHeight)},
                         white, 1.f, white);
    engine::MaskNode* clip = engine::MaskNode::create(stencil);
    clip->setContentSize(engine::Size(width, height));
    addChild(clip);
    // Without a node the layer still succeeds, with an empty mask.
    if (node)
        clip->addChild(node);
    return true;
}
