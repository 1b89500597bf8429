#pragma once

#include "engine/scene/Node.h"

#include <string>

// An equipment's enhancement level as a row of ten stars in tiers: levels 1 to 10 light tier-0
// stars over grey ones; each further ten levels repaint the row star by star in the next tier's
// colour. Stars are sprite frames the hosting screen has loaded; a missing frame leaves its stars out.
class QHStarPointNode : public engine::Node {
public:
    static constexpr int kPlaces = 10;

    // The kind has no effect on the drawing.
    static QHStarPointNode* create(int kind, int spacing, int level, float scale);
    using engine::Node::init;
    bool init(int kind, int spacing, int level, float scale);
    virtual bool initStartPoint(int kind, int spacing, int level, float scale);

    // Negative levels change nothing.
    void showStart(int level);
    int getNowlevel() const { return level_; }

    engine::Node* frontRow() const { return front_; }
    engine::Node* backRow() const { return back_; }
    const std::string& frontFrame() const { return frontFrame_; }
    const std::string& backFrame() const { return backFrame_; }

private:
    void draw();

    engine::Node* front_ = nullptr;
    engine::Node* back_ = nullptr;
    int kind_ = 0;
    int spacing_ = 0;
    float scale_ = 1.f;
    int level_ = 0;
    std::string frontFrame_;
    std::string backFrame_;
    int backCount_ = 0;
};
