#pragma once

#include "engine/scene/Node.h"

// The small information button of a screen: tapped, it opens the help page of its help id on the
// game scene (tag and z 61).
class HelpButton : public engine::Node {
public:
    static HelpButton* create(int helpId, const engine::Point& position, int touchPriority);
    using engine::Node::init;
    virtual bool initWithID(int helpId, const engine::Point& position, int touchPriority);
    bool init(int helpId, const engine::Point& position, int touchPriority) {
        return initWithID(helpId, position, touchPriority);
    }

    void menuCallback(engine::Node* sender);
    int helpId() const { return helpId_; }

private:
    int helpId_ = 0;
};
