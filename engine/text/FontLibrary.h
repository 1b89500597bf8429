#pragma once

#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontFace;

// The fonts the labels measure and draw with.
//
// The game names fonts ("Arial", "Arial-BoldMT", "Helvetica-Bold", "Marker Felt"); every name
// maps to the one packaged font that covers Chinese, regular or bold as the name asks. The
// packaged font is looked for at the places the font package installs it, unless a file was
// set. Without a usable font file text is measured with fixed advances (see Font), which is
// logged once. Main thread only.
class FontLibrary {
public:
    static FontLibrary& shared();

    // The font for a font name at a size in pixels (sizes below 1 pixel measure as 1 pixel).
    // Fonts are shared: asking again for the same face and size gives the same font.
    std::shared_ptr<const Font> font(const std::string& name, float pixelSize);

    // Whether the font name asks for the bold face. Unknown names get the regular face, with one
    // log line per name.
    bool isBoldName(const std::string& name);
    static bool isKnownName(const std::string& name);

    // Uses this font file (and face in it) instead of looking for the packaged font. An empty
    // path restores the search.
    void setFontFile(const std::string& path, int faceIndex = 0);
    // The font file in use; empty while text is measured with fixed advances.
    std::string fontFilePath();
    bool usesFixedAdvances();
    // The places searched for the packaged font, in order.
    static const std::vector<std::string>& packagedFontLocations();

    // Forgets the fonts, the chosen file and the logged notices.
    void resetForTests();

private:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    void openFace();

    std::string chosenPath_;
    int chosenFace_ = 0;
    bool opened_ = false;
    bool fallbackLogged_ = false;
    std::shared_ptr<const FontFace> face_;
    // (bold, size in 1/64 pixel) -> font
    std::map<std::pair<bool, long>, std::shared_ptr<const Font>> fonts_;
    std::set<std::string> unknownNames_;
};

} // namespace engine
