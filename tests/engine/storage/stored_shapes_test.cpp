/*
 * Checks how stored JSON is matched with the type that a value is loaded as. The tests write the
 * save file by hand while the game is down, then launch and load. A part of the wrong kind
 * condemns the whole file, and the last good copy is used, whereas missing or additional fields of
 * an item are accepted.
 */
#include "engine/storage/save_file.h"
#include "support/engine_test.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using engine::SaveFile;

using StoredShapes = EngineTest;

struct Item {
  void Describe(engine::Fields& fields) {
    fields("name", name);
    fields("places", places);
  }
  bool operator==(const Item&) const = default;

  std::string name;
  std::vector<engine::Vec2> places;
};

struct Bag {
  void Describe(engine::Fields& fields) { fields("items", items); }
  bool operator==(const Bag&) const = default;

  std::vector<Item> items;
};

TEST_F(StoredShapes, AValueOfAnotherShapeThanItsTypeIsDamageAndItsLastGoodCopyIsRead) {
  const Bag bag{{{"sword", {{1, 2}}}}};
  SaveFile::Save("bag", bag);
  Quit();
  const Files saved = ReadFiles(dataFolder.Path());
  for (const std::string wrong : {
           R"({"a":1})",                                             // a map of none of its fields
           R"({"items":null})",                                      // nothing for a list
           R"({"items":[{"name":7,"places":[]}]})",                  // a number for a text
           R"({"items":[{"name":"sword","places":[1]}]})",           // a number for a pair
           R"({"items":[{"name":"sword","places":[[1,2],null]}]})",  // nothing for a pair
           R"("12")",                                                // a text for a map
       }) {
    SCOPED_TRACE(wrong);
    // Only the save file is replaced. The backup from the first run stays, and it is where the
    // sound bag comes from.
    Files files = saved;
    files["saves/bag.json"] = R"({"value":)" + wrong + "}";
    SetFiles(dataFolder.Path(), files);
    Launch();
    EXPECT_EQ(SaveFile::Load<Bag>("bag"), bag);
    EXPECT_THAT(logLines, Contains(HasSubstr("saves/bag.json cannot be read")).Times(1));
    Quit();
    logLines.clear();
  }
}

TEST_F(StoredShapes, AnotherVersionMayHaveStoredMoreFieldsOrFewer) {
  Quit();
  // The item lacks its places, which stay empty, and has a colour that no field asks for, which is
  // passed over.
  SetFiles(dataFolder.Path(), {{"saves/bag.json", R"({"value":{"items":[{"name":"sword","colour":"red"}]}})"}});
  Launch();
  EXPECT_EQ(SaveFile::Load<Bag>("bag"), (Bag{{{"sword", {}}}}));
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("cannot be read"))));
}

}  // namespace
}  // namespace testing
