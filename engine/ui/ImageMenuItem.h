#pragma once

#include "engine/ui/SpriteMenuItem.h"

#include <string>

namespace engine {

// A sprite menu item whose images are picture files.
class ImageMenuItem : public SpriteMenuItem {
public:
    // Null, with a log line, when the normal picture does not load; a selected or disabled
    // picture that does not load is left out (with a log line). Empty names are left out.
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile = std::string(),
                                 const std::string& disabledFile = std::string(), Callback callback = Callback());
    bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
              Callback callback);
};

} // namespace engine
