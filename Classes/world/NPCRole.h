#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "world/BaseRoleDataSource.h"

#include <string>

namespace engine {
class ObjectArray;
class Sprite;
} // namespace engine

// The figure of a non-player character on a map, built from its row of the design table "NPC": its name, its look
// (an NPC sheet, or an enemy or pet sheet for monsters), its dialogue text and head picture, its kind, its talk
// range and the quest symbol over its head.
class NPCRole : public engine::Node {
public:
    static constexpr int kMonsterTag = 10;
    static constexpr int kFigureTag = 11;
    static constexpr int kMonsterPetNpc = 59901;
    static constexpr int kMonsterPetModel = 20901;
    static constexpr float kRangeDistance = 16000.f;

    static NPCRole* create(int npcId);
    using engine::Node::init;
    bool init(int npcId) { return NPCInit(npcId); }
    virtual bool NPCInit(int npcId);

    // Kinds shown with an enemy or pet sheet.
    static bool isMonsterKind(int kind);

    int getID() const { return id_; }
    int getType() const { return kind_; }
    int getModle() const { return model_; }
    int getHeadID() const { return headId_; }
    float getRangeDistance() const { return range_; }
    // The touch rectangle around the feet: (x - 40, y, 80, 120).
    engine::Rect getNpcRect() const;
    // The rectangle of a monster on a dungeon map: (x - 50, y, 100, 150).
    engine::Rect getEnemyRect() const;

    void addSymbol(int kind);
    void removeSymbol();
    void addFightSyble() {}
    void setDirectionAnimation(Direction) {}

    const std::string& name() const { return name_; }
    const std::string& talkText() const { return talkText_; }
    // The texture of the figure's sheet, which the map removes from the texture cache when the figure goes.
    const std::string& textureFile() const { return textureFile_; }
    engine::ObjectArray* listE() const { return listE_.get(); }
    bool isMirrored() const { return mirrored_ != 0; }
    engine::Sprite* symbol() const { return symbol_; }
    int symbolKind() const { return symbolKind_; }

private:
    void buildSymbolAnimation();
    void buildNpcSheet();

    engine::Retained<engine::ObjectArray> listE_;
    std::string name_;
    std::string talkText_;
    std::string textureFile_;
    int id_ = 0;
    int kind_ = 0;
    int model_ = 0;
    int headId_ = 0;
    int mirrored_ = 0;
    float range_ = kRangeDistance;
    engine::Sprite* symbol_ = nullptr;
    int symbolKind_ = -1;
};
