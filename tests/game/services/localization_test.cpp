/*
 * Tests translation with a small table and a chosen device locale, then checks the game's real
 * table against the labels in its templates. The locale and the table are set before each launch,
 * because the language is picked at that point. The final test works both ways, reporting labels
 * without a row and rows without a label.
 */
#include <cctype>

#include "device/device_info.h"
#include "engine/assets/split.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "services/localization/localization_helper.h"
#include "services/localization/localization_update_text.h"

namespace testing {
namespace {

using Brimsel::LocalizationHelper;

class Localization : public RulesTest {
 protected:
  // Left empty so that a test can set its locale first and then call Launch itself.
  void SetUp() override {}
  void BeforeStart() override {
    // The table packs in the awkward cases: a column without a name, mixed line endings, a row
    // that ends early and a repeated key, where the first row wins, so Play gives Jouer and not
    // Encore.
    engine::Assets::AddFile("Localization/Texts.csv",
                            "Key,English,,French,Arabic,Filipino\r\n"
                            "Play,Play,x,Jouer,اب {0},Laro\r\n"
                            "Play,Again,x,Encore\n"
                            "Say,Say,,\"Dis, \"\"oui\"\"\",x<b>y</b>\n"
                            "Quit,Quit,,\"\"\n"
                            "A\\nB,A\\nB,,C\\nD\n");
    device::DeviceInfo::SetLocale(device::Locale::FromName(locale));
  }

  std::string Label(const std::string& text, const std::string& keys = "[]") {
    const std::string yaml = fmt::format(
        "extends: UI/Kit/Label\nwith: {{text: \"{}\"}}\ncomponents: {{LocalizationUpdateText: {{stringKey: {}}}}}",
        text, keys);
    return Spawn(yaml).Require<engine::Text>().GetText();
  }

  std::string locale;
};

TEST_F(Localization, LabelsSpeakTheDesktopsLanguage) {
  locale = "fr_CA.UTF-8";
  Launch();
  EXPECT_EQ(Label("Play"), "Jouer");
  // Several keys are joined without a space, and one that has no row shows as itself. GetText
  // answers the same unknown key with an empty string.
  EXPECT_EQ(Label("", "[Say, Unknown]"), "Dis, \"oui\"Unknown");
  EXPECT_EQ(Label("Quit"), "Quit");
  // The source text holds a backslash and an n; the label must show a real line break.
  EXPECT_EQ(Label("A\\nB"), "C\nD");
  EXPECT_EQ(LocalizationHelper::Instance().GetText("Unknown"), "");

  locale = "ar_EG";
  Launch();
  // Arabic is turned round for display, but a placeholder or tag moves as one piece, so {0} stays
  // readable.
  EXPECT_EQ(Label("Play"), "{0} با");
  EXPECT_EQ(Label("Say"), "</b>y<b>x");
}

TEST_F(Localization, ASavedChoiceCountsExceptOnFinnishAndUnknownDevices) {
  locale = "C";
  Launch();
  LocalizationHelper::Instance().SetCurrentLanguage("French");
  LocalizationHelper::Instance().Save();
  // The table has no German, so there the saved French counts. The fi and fil names start alike
  // and must not be confused.
  for (const auto& [name, language] :
       {std::pair{"de_DE", "French"}, {"fi_FI", "English"}, {"fil_PH", "Filipino"}, {"xx", "English"}}) {
    locale = name;
    Launch();
    EXPECT_EQ(LocalizationHelper::Instance().GetCurrentLanguage(), language) << name;
  }
}

using TextTable = RulesTest;

bool HasLetters(const std::string& text) {
  // Taken as unsigned because isalpha is undefined for the negative values that bytes of UTF-8
  // text can have as plain char.
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

std::string AsCell(const std::string& text) {
  // Quotes a cell only if it holds a comma or a quote, doubling inner quotes: a "b" becomes "a
  // ""b""".
  return text.find_first_of(",\"") == text.npos ? text : '"' + engine::ReplaceAll(text, "\"", "\"\"") + '"';
}

// scripts/update-texts mends the table from what this reports.
TEST_F(TextTable, HasARowForEveryAuthoredLabelAndNoOther) {
  std::set<std::string> keys;
  for (const auto& source : engine::Assets::LoadAll<engine::Template>("")) {
    for (const auto* text : source->Root().GetAllInChildren<engine::Text>(engine::Inactive::Include)) {
      if (const auto* label = text->Owner().Get<Brimsel::LocalizationUpdateText>()) {
        // Keys without letters, such as bare numbers, need no row.
        std::ranges::copy_if(label->Keys(), std::inserter(keys, keys.end()), HasLetters);
      } else if (HasLetters(text->GetText())) {
        ADD_FAILURE() << source->Path() << ": " << text->Owner().Path() << " is not built on the kit's label";
      }
    }
  }
  for (const auto& [key, text] : LocalizationHelper::Instance().GetLanguageTable()) {
    // Erasing each key that has a row leaves exactly the missing ones for the loop below.
    if (!keys.erase(key)) ADD_FAILURE() << "unused row: " << AsCell(key) << ",";
  }
  for (const std::string& key : keys) ADD_FAILURE() << "missing row: " << AsCell(key) << "," << AsCell(key);
}

}  // namespace
}  // namespace testing
