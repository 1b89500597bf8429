#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

// The download-gift window (function 3615): how many kilobytes of maps and of models are still
// missing, read from the resource host's "mm_version.txt", and one button per kind that opens the
// map and model download screen on the game scene.
class MapModelDownloadLayer : public engine::Layer {
public:
    static constexpr int kFunctionId = 3615;
    static constexpr int kMapSizeTag = 101;
    static constexpr int kModelSizeTag = 102;
    static constexpr int kMapButtonTag = 11;
    static constexpr int kModelButtonTag = 12;
    static constexpr int kMenuTag = 123;
    static constexpr int kMenuPriority = 29;
    static constexpr int kDownloadLayerTag = 1000;

    static MapModelDownloadLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    int missingMapKilobytes() const { return missingMapKb_; }
    int missingModelKilobytes() const { return missingModelKb_; }
    void buttonClicked(engine::MenuItem* sender);

private:
    void onChecked(bool succeeded);
    void showSize(int tag, int kilobytes);

    int missingMapKb_ = 0;
    int missingModelKb_ = 0;
};
