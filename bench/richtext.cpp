// A 20-line chat window of mixed Chinese and Latin mark-up: parsing alone, and parsing with the
// layout of both renderers (one multi-line block per message wrapped at 560 units, and one
// one-line row per message with its clickable sender and emoticons), with the packaged font.
#include "data/ConfigDataHelper.h"
#include "data/RichTextHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/FontLibrary.h"
#include "tests/support/TempFolder.h"
#include "ui/RichTextOneLine.h"
#include "ui/XColorText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Twenty chat lines as the chat composes them: a clickable sender, the escaped text, emoticons.
std::vector<std::string> chatWindow() {
    // Senders and texts are both picked by i % 5, so five fixed pairs each appear four times; the
    // time, colour, emoticon and trailing number vary between the repeats.
    const char* senders[] = {"张三", "Li Wei", "侠客行", "xX_Blade_Xx", "月下独酌"};
    const char* texts[] = {
        "今晚八点 world boss, 组队来 <3 >_<",     "收 Lv60 装备, 出价 5000 银两",          "帮派任务还差 3 个人, 速来!",
        "Anyone for the 通天塔 run? need healer", "恭喜 guild 升到 10 级, 感谢大家的支持",
    };
    std::vector<std::string> lines;
    // snprintf writes at most 511 bytes and a terminator and cuts the rest without an error, so
    // longer names or texts need a larger buffer.
    char buffer[512];
    for (int i = 0; i < 20; ++i) {
        // For i = 13 this gives time 21:39, colour yel, emoticon 104 and +221. Emoticon ids run
        // from 091 to 106. Names and texts are escaped because some contain angle brackets, which
        // also delimit the mark-up. The temporary strings behind c_str() live until the call ends.
        std::snprintf(buffer, sizeof buffer, "</cgra[%02d:%02d]></m%s%s>: %s</e%03d></cyel+%d>", 20 + i / 10,
                      i * 3 % 60, i % 2 ? "yel" : "gre", RichTextHelper::escapeText(senders[i % 5]).c_str(),
                      RichTextHelper::escapeText(texts[i % 5]).c_str(), 91 + i % 16, i * 17);
        lines.emplace_back(buffer);
    }
    return lines;
}

// The lines are built before the loop, so only parsing is timed, and one iteration covers the
// whole window of 20 lines. Summing the unit counts keeps the parse results in use.
void ChatWindowParse(benchmark::State& state) {
    const std::vector<std::string> lines = chatWindow();
    const engine::Color3 white(255, 255, 255);
    std::size_t units = 0;
    for (auto _ : state)
        for (const std::string& line : lines)
            units += RichTextHelper::shared()->TextAnalysisToBlack(line, white).size();
    benchmark::DoNotOptimize(units);
    state.counters["windows"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ChatWindowParse)->Unit(benchmark::kMicrosecond);

// The emoticon animations that animations of every id fall back to.
void loadEmoticonFrames(const testsupport::TempFolder& folder) {
    // One plain 32 x 32 picture backs all six frames, ani_001_0.png to ani_001_5.png.
    engine::Image face(32, 32);
    face.fill(engine::Color4(255, 200, 40, 255));
    engine::FileUtils::shared().setSearchPaths({folder.path()});
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(folder.write("face.png", face.encodePng()));
    for (int i = 0; i < 6; ++i)
        engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)),
                                              "ani_001_" + std::to_string(i) + ".png");
}

void ChatWindowLayout(benchmark::State& state) {
    engine::Director::shared().resetForTests();
    testsupport::TempFolder folder;
    loadEmoticonFrames(folder);
    ConfigDataHelper::sharedConfigDataHelper()->frameSize = engine::Size(1280.f, 960.f);
    const std::vector<std::string> lines = chatWindow();
    // Sums block heights or row widths, depending on the argument. It exists only to consume the
    // layout results and is not reported.
    std::size_t height = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            // Argument 0 lays out wrapped blocks and argument 1 one-line rows.
            if (state.range(0) == 0) {
                XColorText* block = XColorText::create(line, 24, "Arial", 560, engine::Color3(255, 255, 255));
                height += std::size_t(block->getHeight());
            } else {
                RichTextOneLine* row = RichTextOneLine::create(
                    line, [](engine::Node*) {}, nullptr, 0);
                height += std::size_t(row->getWidth());
            }
        }
        // Draining once per window keeps the objects created for its 20 lines from piling up
        // across iterations. Its cost is part of the measured time.
        engine::ReleasePool::shared().drain();
    }
    benchmark::DoNotOptimize(height);
    state.counters["windows"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The font check comes first, so a run with fixed advances gets that label for both arguments,
    // and only the argument in the benchmark's name tells the two layouts apart.
    state.SetLabel(engine::FontLibrary::shared().usesFixedAdvances()
                       ? "fixed advances (no font file)"
                       : (state.range(0) ? "one-line rows" : "wrapped blocks"));
}
BENCHMARK(ChatWindowLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
