// Three widget costs: laying out 1,000 label updates of mixed Chinese and Latin text with the
// packaged font, 1,000 updates of a bitmap-font label (figures and letters), and scrolling a
// 1,000-row table view (cells with a label each) by one screen.
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableView.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Interface texts as the game writes them: Latin figures inside Chinese sentences.
std::vector<std::string> mixedTexts() {
    const char* formats[] = {
        "Lv.%d \xE7\xAD\x89\xE7\xBA\xA7\xE6\x8F\x90\xE5\x8D\x87",                               // 等级提升
        "\xE6\x94\xBB\xE5\x87\xBB +%d  (HP %d/9999)",                                           // 攻击
        "\xE8\x8E\xB7\xE5\xBE\x97\xE9\x93\xB6\xE4\xB8\xA4 x%d, VIP%d \xE4\xB8\x93\xE5\xB1\x9E", // 获得银两 … 专属
        "Round %d: \xE5\x89\xA9\xE4\xBD\x99\xE6\x97\xB6\xE9\x97\xB4 %02d:%02d",                 // 剩余时间
    };
    std::vector<std::string> out;
    char buffer[128];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(buffer, sizeof buffer, formats[i % 4], i, i * 7 % 100, i % 60);
        out.emplace_back(buffer);
    }
    return out;
}

void LabelUpdates1000(benchmark::State& state) {
    engine::Director::shared().resetForTests();
    const std::vector<std::string> texts = mixedTexts();
    engine::Retained<engine::SystemFontLabel> label(engine::SystemFontLabel::create(
        "", "Arial", 28, engine::Size(state.range(0) ? 300.f : 0.f, 0), engine::TextAlignment::Left));
    std::size_t glyphs = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            label->setString(text);
            glyphs += label->glyphs().size();
        }
        // The next round starts from another text, so that every update lays out.
        label->setString(std::string());
    }
    benchmark::DoNotOptimize(glyphs);
    state.counters["updates"] = benchmark::Counter(double(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
    state.SetLabel(engine::FontLibrary::shared().usesFixedAdvances()
                       ? "fixed advances (no font file)"
                       : (state.range(0) ? "wrapped at 300" : "one line"));
    engine::ReleasePool::shared().drain();
}
BENCHMARK(LabelUpdates1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A bitmap font of the printable ASCII characters, 16 x 24 cells on one page, with a few kernings.
std::string asciiFont() {
    std::string text = "info face=\"Bench\" size=24\ncommon lineHeight=28 base=22 scaleW=256 scaleH=256 pages=1\n"
                       "page id=0 file=\"bench.png\"\n";
    char line[160];
    for (int c = 32; c < 127; ++c) {
        const int cell = c - 32;
        std::snprintf(line, sizeof line,
                      "char id=%d x=%d y=%d width=16 height=24 xoffset=0 yoffset=2 xadvance=15 page=0\n", c,
                      cell % 16 * 16, cell / 16 * 24);
        text += line;
    }
    text += "kerning first=49 second=49 amount=-2\nkerning first=65 second=86 amount=-3\n";
    return text;
}

void BitmapLabelUpdates1000(benchmark::State& state) {
    engine::Director::shared().resetForTests();
    testsupport::TempFolder folder;
    folder.write("bench.png", engine::Image(256, 256).encodePng());
    const std::string font = folder.write("bench.fnt", asciiFont());
    std::vector<std::string> texts;
    char buffer[96];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(buffer, sizeof buffer, "Lv.%d  HP %d/9999  x%d VIP%d", i, i * 37 % 10000, i % 100, i % 13);
        texts.emplace_back(buffer);
    }
    engine::Retained<engine::BitmapFontLabel> label(
        engine::BitmapFontLabel::create("", font, state.range(0) ? 200.f : 0.f, engine::TextAlignment::Left));
    std::size_t quads = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            label->setString(text);
            quads += label->quads().size();
        }
        label->setString(std::string());
    }
    benchmark::DoNotOptimize(quads);
    state.counters["updates"] = benchmark::Counter(double(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
    state.SetLabel(state.range(0) ? "wrapped at 200" : "one line");
    label.reset();
    engine::BitmapFont::clearCache();
    engine::ReleasePool::shared().drain();
}
BENCHMARK(BitmapLabelUpdates1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Rows of 600 x 60, each cell showing its row in a label.
class RankRows : public engine::TableViewDataSource {
public:
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(600, 60); }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, unsigned index) override {
        engine::TableCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableCell::create();
            cell->addChild(engine::SystemFontLabel::create("", "Arial", 28), 0, 12);
            ++created;
        }
        char text[96];
        std::snprintf(text, sizeof text, "\xE7\xAC\xAC%u\xE5\x90\x8D  Player%u  \xE6\x88\x98\xE5\x8A\x9B %u", index + 1,
                      index, 100000 + index * 37); // 第…名 … 战力
        static_cast<engine::SystemFontLabel*>(cell->childByTag(12))->setString(text);
        return cell;
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return 1000; }
    int created = 0;
};

void TableScrollOneScreen(benchmark::State& state) {
    engine::Director& director = engine::Director::shared();
    director.resetForTests();
    engine::Scene* scene = engine::Scene::create();
    director.start(scene);
    director.step(1.f / 30.f);
    RankRows rows;
    engine::TableView* table = engine::TableView::create(&rows, engine::Size(600, 480));
    table->setBounceable(false);
    scene->addChild(table);
    // One screen (480 points) in 30 frames of 16 points, as a steady drag moves it; down the
    // list and back up, so that the benchmark can run for as long as it likes.
    const float top = table->contentOffset().y;
    float y = top;
    float step = 16.f;
    for (auto _ : state) {
        for (int frame = 0; frame < 30; ++frame) {
            y += step;
            table->setContentOffset(engine::Point(0, y));
        }
        if (y + 480.f > 0.f || y - 480.f < top)
            step = -step;
    }
    state.counters["cells made"] = double(rows.created);
    state.counters["screens"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    director.resetForTests();
}
BENCHMARK(TableScrollOneScreen)->Unit(benchmark::kMicrosecond);

} // namespace
