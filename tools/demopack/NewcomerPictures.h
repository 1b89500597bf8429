// The pictures a player meets first: the dialog frame of the loading screen's questions, the cross
// of the close buttons, and a short generated sound.
#pragma once

#include "tools/demopack/DemoCanvas.h"

#include <string>
#include <vector>

namespace demopack {

// The dialog frame ("dialog_bg.png"): a dark panel with a gold rim over the whole frame.
void drawDialogFrame(Canvas& atlas, const Frame& f);
// A title glyph ("<glyph>1.png") in gold with a dark outline.
void drawTitleGlyph(Canvas& atlas, const Frame& f, const std::string& glyph);
// The dialog frame and the title glyphs of "提示", for the first sheet the client loads.
std::vector<Frame> drawStartDialogPictures(Canvas& atlas, Shelf& shelf);
// Words in ivory with a dark outline centred on (cx, cy) of the frame (the quest ribbons).
void drawRibbonWords(Canvas& atlas, const Frame& f, const std::string& words, double cx, double cy);
// A cross over a close button's plate (lighter when pressed).
void drawCloseCross(Canvas& atlas, const Frame& f, bool pressed);
// A short mono sound (16-bit PCM in a WAV file) of the seconds and pitch.
std::string shortSoundWav(double seconds, double frequency);
// About `seconds` of silence as an MPEG-1 Layer III stream (44.1 kHz, mono, 128 kbit/s): frames
// whose side information is all zero, which a decoder plays as silence.
std::string silentMpegAudio(double seconds);

} // namespace demopack
