#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "ui/ScreenKit.h"

#include <string>

// A player's or role's name in screenkit::kDefaultFont, preceded by its rank icon (frame "wuhun_n_l%d.png") when
// the icon level is 1 or more; icon and name form one block centred on the origin.
class XNameLabel : public engine::Node {
public:
    static constexpr int kContainerTag = 88;
    static constexpr int kNameTag = 100;
    static constexpr int kIconTag = 101;

    static XNameLabel* create(const std::string& name, int iconLevel, int extra, int fontSize);
    using engine::Node::init;
    bool init(const std::string& name, int iconLevel, int extra, int fontSize);

    void updateName(const std::string& name, int iconLevel, int extra, int fontSize);
    // Anchors the name, or the whole block of icon and name.
    void setAnchor(const engine::Point& anchor);

    engine::Node* container() const { return container_; }

private:
    void draw(const std::string& name);

    engine::Node* container_ = nullptr;
    int iconLevel_ = 0;
    int extra_ = 0;
    int fontSize_ = 0;
};
