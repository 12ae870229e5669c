#include "game/screens/screens_test.h"
#include "screens/shop/global_shop_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using testing::Contains;
using testing::HasSubstr;

/// The game of a player whose coins and gems are stored past what a float adds a gain to.
class OutOfRangeCoins : public testing::ScreensTest {
 protected:
  void BeforeStart() override {
    ScreensTest::BeforeStart();
    SaveFile::Save("TMP_CA", kStored);
    SaveFile::Save("TMP_PCA", kStored);
  }

  static constexpr float kStored = 68'719'476'736;
};

TEST_F(OutOfRangeCoins, AreReadAsTheMostToWhichAPurchaseOfCoinsStillAddsInFull) {
  EXPECT_EQ(Coins(), SaveFile::kMostAmount);
  EXPECT_EQ(Gems(), SaveFile::kMostAmount);
  for (const std::string key : {"TMP_CA", "TMP_PCA"}) {
    EXPECT_THAT(logLines, Contains(HasSubstr("Saved " + key + ": ")).Times(1));
  }

  // As the shop's smallest pack of coins pays.
  const float coins = GlobalShopManager::CurrentCoinsCount(0);
  PremiumCurrencyManager::Add(-50);
  GameCurrencyManager::Add(coins);
  EXPECT_EQ(Coins(), SaveFile::kMostAmount + coins);
  EXPECT_EQ(Gems(), SaveFile::kMostAmount - 50);
}

}  // namespace
}  // namespace Scripts
