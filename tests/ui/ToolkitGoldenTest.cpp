// Renders a rich-text block, a stroked label, a confirmation dialog and a row of item cells with a
// star row and a scroll thumb with the software rasteriser and the packaged
// font, and compares them with the committed reference pictures in tests/fixtures/render (made by
// this renderer and checked by eye). Run with GAME_UPDATE_GOLDEN=1 to write them again after a
// deliberate change.
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/image/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameHelper.h"
#include "ui/QHStarPointNode.h"
#include "ui/RichTextOneLine.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/StrokeLabel.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using toolkit::ToolkitTest;

// A 32 x 32 smiling face on a transparent ground.
engine::Image emoticonPicture() {
    // Each pixel starts transparent and later tests overwrite earlier ones, so the order is disc,
    // rim, then eyes and mouth.
    engine::Image picture(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The centre of pixels 0 to 31 is 15.5, which keeps the face symmetrical. The corner
            // (0, 0) is about 21.9 away, outside the radius of 15, and stays clear.
            const double d = std::hypot(x - 15.5, y - 15.5);
            engine::Color4 c(0, 0, 0, 0);
            if (d <= 15.0)
                c = engine::Color4(255, 200, 40, 255);
            if (d <= 15.0 && d > 13.5)
                c = engine::Color4(160, 90, 0, 255);
            const bool eye = std::hypot(x - 10.5, y - 11.5) <= 2.5 || std::hypot(x - 20.5, y - 11.5) <= 2.5;
            const double mouth = std::hypot(x - 15.5, y - 15.5);
            // The mouth is the part of a ring below row 18. Pixel (15, 24) is about 8.5 from the
            // centre, between 8 and 10, so it is drawn.
            if (eye || (y > 18 && mouth >= 8.0 && mouth <= 10.0))
                c = engine::Color4(90, 40, 0, 255);
            picture.setPixel(x, y, c);
        }
    return picture;
}

// A panel picture: a fill inside a border of the given width.
engine::Image panelPicture(int width, int height, int border, engine::Color4 fill, engine::Color4 edge) {
    engine::Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The border lies inside the given size: with width 600 and border 6 it covers columns
            // 0 to 5 and 594 to 599.
            const bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
            picture.setPixel(x, y, onEdge ? edge : fill);
        }
    return picture;
}

// Digit glyphs of 20 x 26 cells drawn as seven segments: '.', '/', then '0' to '9'.
engine::Image digitsPicture() {
    // Bit 0 is segment a and bit 6 is segment g. The digit 1 is 0x06, bits 1 and 2, which are the
    // two right-hand bars.
    const int masks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F}; // segments a..g
    engine::Image picture(12 * 20, 26);
    picture.fill(engine::Color4(0, 0, 0, 0));
    const engine::Color4 ink(255, 255, 255, 255);
    // Fills a rectangle with both ends included. Its x counts from the left of the cell, and y
    // grows downwards from the top of the picture.
    const auto bar = [&](int cell, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                picture.setPixel(cell * 20 + x, y, ink);
    };
    bar(0, 9, 21, 11, 23); // '.'
    // The stroke is two pixels wide and moves left by one every second row, from x = 14 at row 3
    // to x = 5 at row 22, so it stays inside its cell.
    for (int y = 3; y < 23; ++y)
        bar(1, 14 - (y - 3) / 2, y, 15 - (y - 3) / 2, y); // '/'
    for (int d = 0; d < 10; ++d) {
        // The first two cells hold '.' and '/', so digit 0 is in cell 2 and digit 9 in cell 11.
        // This is character code order, starting at '.'.
        const int cell = d + 2, m = masks[d];
        // The bars overlap at the corners, so neighbouring segments join without a gap.
        if (m & 0x01)
            bar(cell, 5, 2, 14, 4);
        if (m & 0x02)
            bar(cell, 13, 2, 15, 12);
        if (m & 0x04)
            bar(cell, 13, 12, 15, 23);
        if (m & 0x08)
            bar(cell, 5, 21, 14, 23);
        if (m & 0x10)
            bar(cell, 4, 12, 6, 23);
        if (m & 0x20)
            bar(cell, 4, 2, 6, 12);
        if (m & 0x40)
            bar(cell, 5, 11, 14, 13);
    }
    return picture;
}

// A filled diamond of the size, for star frames and icons.
engine::Image diamondPicture(int side, engine::Color4 fill, engine::Color4 edge) {
    engine::Image picture(side, side);
    const double half = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The sum of the horizontal and vertical distances gives a diamond, measured from the
            // middle of the pixel. For side 18, half is 9: pixel (9, 0) gives 0.5 + 8.5 = 9 and is
            // still edge, while (0, 0) gives 17 and is clear.
            const double d = std::abs(x + 0.5 - half) + std::abs(y + 0.5 - half);
            picture.setPixel(x, y, d > half ? engine::Color4(0, 0, 0, 0) : d > half - 2.5 ? edge : fill);
        }
    return picture;
}

// Adds a small picture size and a fresh renderer to the toolkit set-up, so that a reference
// picture does not depend on tests that ran before.
class ToolkitGoldenTest : public ToolkitTest {
protected:
    ToolkitGoldenTest() {
        // The base constructor has already started the scene at 1280 x 960. Frame and design are
        // changed together, which keeps one design unit equal to one pixel.
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(400.f, 160.f);
        director.setDesignResolution(400.f, 160.f, engine::FitPolicy::Cover);
        engine::Renderer::shared().resetForTests();
    }
    // Runs before the base destructor, so the renderer is reset while the director and the texture
    // caches are still set up.
    ~ToolkitGoldenTest() override { engine::Renderer::shared().resetForTests(); }
};

TEST_F(ToolkitGoldenTest, RichTextBlockMatchesTheReference) {
    const std::string face = emoticonPicture().encodePng();
    // The face is supplied in two ways: as a file at this path, and below as an atlas frame under
    // the name that RichTextOneLine builds for emoticon 091. Both must be there before the texts
    // are created.
    assets.write("ui/chat/em/em_091.png", face);
    engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(assets.write("em_091.png", face));
    engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)),
                                          RichTextOneLine::emoticonFrameName("091"));
    // The opaque layer covers the whole frame, and order -1 puts it behind the texts.
    scene()->addChild(engine::ColorLayer::create(engine::Color4(30, 34, 44, 255), 400.f, 160.f), -1);

    // A wrapped block: two colours, a line break and an emoticon.
    XColorText* block = XColorText::create("</cyel侠客>获得</cred金币x5></p091></n>Gold and 经验 +120", 24, "Arial",
                                           360, engine::Color3(255, 255, 255));
    ASSERT_NE(nullptr, block);
    block->setPosition(200.f, 110.f);
    scene()->addChild(block);

    // A chat line: a clickable name, the escaped text of the player, an emoticon.
    RichTextOneLine* line = RichTextOneLine::create(
        "</mgre" + RichTextHelper::escapeText("张三") + ">: " + RichTextHelper::escapeText("hi </cred>") + "</p091>",
        [](engine::Node*) {}, nullptr, 0);
    // The player's words contain "</cred>", which is markup when it is not escaped. The picture
    // therefore also shows whether escaped text is drawn as plain characters.
    ASSERT_NE(nullptr, line);
    line->setPosition(20.f, 36.f);
    scene()->addChild(line);

    testsupport::expectMatchesReference(testsupport::renderFrame(), "rich_text.png");
}

TEST_F(ToolkitGoldenTest, StrokedLabelMatchesTheReference) {
    scene()->addChild(engine::ColorLayer::create(engine::Color4(70, 110, 160, 255), 400.f, 160.f), -1);
    StrokeLabel* title = StrokeLabel::create("侠客行 Lv99", "Arial", 40.f, 2.f, engine::Color3(20, 10, 0));
    ASSERT_NE(nullptr, title);
    // The fill colour is set apart from the stroke colour given to create. The second label sets
    // no fill, so its picture shows the default one.
    title->setColor(engine::Color3(255, 220, 90));
    title->setPosition(200.f, 100.f);
    scene()->addChild(title);
    StrokeLabel* thick = StrokeLabel::create("12345", "Arial", 28.f, 3.f, engine::Color3(120, 0, 0));
    // With the anchor at the left edge, x = 40 is where the text begins, whatever its width.
    thick->setAnchorPoint(engine::Point(0.f, 0.5f));
    thick->setPosition(40.f, 40.f);
    scene()->addChild(thick);

    testsupport::expectMatchesReference(testsupport::renderFrame(), "stroke_label.png");
}

TEST_F(ToolkitGoldenTest, ConfirmationDialogMatchesTheReference) {
    // The whole 1280 x 960 design at half size.
    engine::Director& director = engine::Director::shared();
    // Replaces the size set by the fixture. 640 / 1280 and 480 / 960 are both 0.5, so the scale is
    // even, and the layer below is still measured in design units.
    director.setFrameSize(640.f, 480.f);
    director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
    scene()->addChild(engine::ColorLayer::create(engine::Color4(40, 60, 50, 255), 1280.f, 960.f), -1);
    // The panel is registered as an atlas frame while the button pictures are only files. All of
    // them have to be in place before the dialog is created.
    engine::Texture* panel = engine::TextureLibrary::shared().loadTexture(assets.write(
        "dialog_bg.png",
        panelPicture(600, 340, 6, engine::Color4(58, 36, 24, 255), engine::Color4(196, 150, 70, 255)).encodePng()));
    engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(panel, engine::Rect(0, 0, 600, 340)),
                                          "dialog_bg.png");
    assets.write(
        "ui/com/btn_n.png",
        panelPicture(24, 24, 3, engine::Color4(150, 40, 30, 255), engine::Color4(240, 200, 110, 255)).encodePng());
    assets.write(
        "ui/com/btn_s.png",
        panelPicture(24, 24, 3, engine::Color4(200, 70, 50, 255), engine::Color4(250, 230, 150, 255)).encodePng());
    // The title's glyph pictures stand in as a stroked label of the same characters.
    GameHelper::sharedGameHelper()->services().createTextImageSprite = [](int, const char*) -> engine::Node* {
        // The arguments are ignored, so every request made while this function is set gets the
        // same title.
        return StrokeLabel::create("提示", "Arial", 40.f, 2.f, engine::Color3(60, 20, 0));
    };

    YesNoDialog* dialog =
        YesNoDialog::createYesNoDialog("花费</cyel100元宝>刷新商店？</n>Refresh the shop", "确定", "取消");
    ASSERT_NE(nullptr, dialog);
    dialog->show();
    // The helper is shared by the whole process, so the function is taken out again once the
    // dialog is created and shown; otherwise later tests would get this title too.
    GameHelper::sharedGameHelper()->services().createTextImageSprite = nullptr;

    testsupport::expectMatchesReference(testsupport::renderFrame(), "yes_no_dialog.png");
}

TEST_F(ToolkitGoldenTest, ItemCellsWithStarsAndAThumbMatchTheReference) {
    engine::Director& director = engine::Director::shared();
    director.setFrameSize(480.f, 240.f);
    director.setDesignResolution(480.f, 240.f, engine::FitPolicy::Cover);
    scene()->addChild(engine::ColorLayer::create(engine::Color4(36, 30, 26, 255), 480.f, 240.f), -1);
    // The digit strip and the box picture are files that must exist before the cells are created.
    assets.write("fonts/number.png", digitsPicture().encodePng());
    assets.write(
        "ui/com/box_bg.png",
        panelPicture(100, 100, 4, engine::Color4(70, 56, 44, 255), engine::Color4(150, 120, 80, 255)).encodePng());
    const engine::Color4 clear(0, 0, 0, 0);
    // Borders 2, 4 and 7 are registered, while the cells below have qualities 2, 4 and 11. No
    // border carries the number 11, so the third cell cannot find one by its number alone.
    const std::pair<int, engine::Color4> frames[] = {{2, engine::Color4(60, 200, 80, 255)},
                                                     {4, engine::Color4(170, 80, 230, 255)},
                                                     {7, engine::Color4(240, 60, 40, 255)}};
    for (const auto& [index, colour] : frames) {
        const std::string name = "bag_border" + std::to_string(index) + ".png";
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(
            assets.write(name, panelPicture(90, 90, 3, clear, colour).encodePng()));
        // Each picture is its own texture, and the frame covers all of it. The clear middle lets
        // what lies under the border show through.
        engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 90, 90)), name);
    }
    const std::pair<const char*, engine::Image> stars[] = {
        {"qianghua_star_0_n.png", diamondPicture(18, engine::Color4(90, 90, 90, 255), engine::Color4(60, 60, 60, 255))},
        {"qianghua_star_0_s.png",
         diamondPicture(18, engine::Color4(250, 210, 60, 255), engine::Color4(180, 120, 0, 255))},
        {"qianghua_star_1_s.png",
         diamondPicture(18, engine::Color4(250, 90, 70, 255), engine::Color4(150, 20, 10, 255))},
    };
    for (const auto& [name, image] : stars) {
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(assets.write(name, image.encodePng()));
        engine::FrameAtlas::shared().addFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 18, 18)), name);
    }
    struct Cell {
        int id, icon, quality, count;
        engine::Color4 colour;
    };
    // The three counts cover a positive number, zero and a negative one. The colour is only for
    // the icon picture.
    const Cell cells[] = {{40001, 1, 2, 5, engine::Color4(90, 170, 230, 255)},
                          {40002, 2, 4, 0, engine::Color4(230, 200, 90, 255)},
                          {90001, 3, 11, -1, engine::Color4(200, 200, 210, 255)}};
    float x = 60.f;
    for (const Cell& c : cells) {
        assets.write("ui/item/" + std::to_string(c.icon) + ".png",
                     diamondPicture(80, c.colour, engine::Color4(40, 40, 40, 255)).encodePng());
        // The leading digit picks the table: 90001 / 10000 = 9 is equipment, 40001 / 10000 = 4 an
        // item. The quality column differs too, "j" for equipment and "n" for items. The row must
        // exist before the view for that id is created.
        testsupport::designRow(c.id / 10000 == 9 ? "901Equipment" : "401Item",
                               {{"a", std::to_string(c.id)},
                                {"b", std::to_string(c.icon)},
                                {c.id / 10000 == 9 ? "j" : "n", std::to_string(c.quality)}});
        XItemView* view = XItemView::create(c.id, c.count);
        view->setPosition(x, 150.f);
        scene()->addChild(view);
        // The cells stand at x = 60, 170 and 280.
        x += 110.f;
    }
    // Relies on the star frames registered above, so it cannot be created earlier in the test.
    QHStarPointNode* row = QHStarPointNode::create(0, 20, 15, 1.f);
    row->setPosition(30.f, 60.f);
    scene()->addChild(row);

    engine::Node* list = engine::Node::create();
    list->setContentSize(engine::Size(110.f, 600.f));
    // Six lines of 100 fill the content height of 600 exactly. Their alternating colours make a
    // wrong scroll position visible in the picture.
    for (int i = 0; i < 6; ++i) {
        engine::ColorLayer* line = engine::ColorLayer::create(
            i % 2 ? engine::Color4(70, 90, 120, 255) : engine::Color4(90, 110, 140, 255), 110.f, 100.f);
        line->setPosition(0.f, 100.f * float(i));
        list->addChild(line);
    }
    // Written under the name the slider class itself declares, and before the slider is created.
    assets.write(
        SliderScrollViewNode::kThumbPicture,
        panelPicture(8, 40, 2, engine::Color4(240, 230, 200, 255), engine::Color4(120, 100, 60, 255)).encodePng());
    SliderScrollViewNode* slider = SliderScrollViewNode::create(engine::Size(130.f, 220.f), list, 0, 600.f, 0, nullptr,
                                                                kSliderScrollViewDirectionVertical);
    slider->setPosition(340.f, 10.f);
    scene()->addChild(slider);
    // The content is 600 - 220 = 380 taller than the view, so -190 scrolls it to the middle, and
    // the thumb is seen away from both ends.
    slider->getScrollView()->setContentOffset(engine::Point(0.f, -190.f));
    // One step after the change of offset lets work done once per frame run before the picture is
    // taken.
    driver.step();

    testsupport::expectMatchesReference(testsupport::renderFrame(), "item_cells.png");
}

} // namespace
