// The pictures of the screens reached from the main interface, drawn by code: the atlases those
// screens load, the common atlas the game scene loads for the frames several screens share, the
// single pictures they open by path, and the item icons by id.
#pragma once

#include "tools/demopack/DemoCanvas.h"

#include <string>
#include <vector>

namespace demopack {

// Every atlas and single picture of the screens.
std::vector<AtlasPlan> screenAtlases();

// The atlases of frames every screen may use and of the item icons, loaded with the game scene
// (rows of "GameSceneRes").
extern const char* const kScreenCommonAtlas;
extern const char* const kItemIconAtlas;
std::vector<std::string> screenSceneAtlases();

// The drawing kit: a picture's look and size follow from its name.
std::vector<Frame> drawNamedFrames(Canvas& canvas, const std::vector<std::string>& names);
void pictureSize(const std::string& name, int& width, int& height);
void drawNamedPicture(Canvas& canvas, const std::string& name);

// Item icons by icon id: frames "<id><suffix>" packed into the canvas, or one whole picture.
std::vector<Frame> drawItemIcons(Canvas& canvas, const std::vector<int>& icons, const std::string& suffix);
void drawItemPicture(Canvas& canvas, int icon);

} // namespace demopack
