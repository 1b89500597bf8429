// Renders the card-flip adventure at 1280 x 960 with the software rasteriser (five faces dealt and spread, the
// reward panel with the hand's pattern and amounts) and compares it with the committed reference
// tests/fixtures/render/card_adventure.png, checked by eye. GAME_UPDATE_GOLDEN=1 writes it again.
#include "engine/render/Renderer.h"
#include "tests/social/CardGameFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

namespace {

class CardGoldenTest : public cardgame::CardGameTest {
protected:
    CardGoldenTest() { engine::Renderer::shared().resetForTests(); }
    ~CardGoldenTest() override { engine::Renderer::shared().resetForTests(); }
};

TEST_F(CardGoldenTest, FiveFacesAndTheRewardPanel) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    game::GCard::MCardReward hand;
    hand.set_twosame(1);
    hand.set_threesame(1);
    deal("3,3,5,7,9", hand, 2);
    settle();
    testsupport::expectMatchesReference(testsupport::renderFrame(), "card_adventure.png");
}

} // namespace
