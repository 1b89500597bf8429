#pragma once

#include "tests/support/PictureFiles.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

// Sprite sheets of role parts: an atlas property list of 16 x 16 frames side by side, naming its picture.
namespace rolesheets {

inline std::vector<std::string> frames(const std::string& action, int n, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(action + "_" + std::to_string(n) + "_" + std::to_string(i) + ".png");
    return names;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes "<plist>" and its picture (the same name with ".png") below the folder.
inline void write(const testsupport::TempFolder& folder, const std::string& plist,
                  const std::vector<std::string>& names) {
    const std::string base = plist.substr(0, plist.size() - 6);
    const std::string picture = base.substr(base.find_last_of('/') + 1) + ".png";
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    int x = 0;
    for (const std::string& name : names) {
        xml += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{16,16}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{16,16}</string></dict>\n";
        x += 16;
    }
    xml += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
           "</string></dict></dict></plist>\n";
    folder.write(plist, xml);
    folder.write(base + ".png", picturefiles::png(16 * int(names.size() ? names.size() : 1), 16));
}

} // namespace rolesheets
