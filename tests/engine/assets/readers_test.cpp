/*
 * Checks that the JSON and YAML readers keep time and memory in proportion to their input, and how
 * each treats a repeated key. Helpers build the texts, several in a form that both readers accept.
 * Speed is judged by comparing two texts of like size read on the same machine, so no absolute
 * time is needed. The limits on memory and depth are checked by the fault's message or by a
 * refused parse.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string_view>

#include "engine/assets/json.h"
#include "engine/assets/split.h"
#include "support/colliding_keys.h"

namespace testing {
namespace {

using engine::ContentError;
using engine::Json;
using engine::Node;

/// A map of `width` members, "k0000": 0 and on, in JSON that is also YAML; `tail` is written after them.
std::string Map(int width, std::string_view tail = {}) {
  std::string text = "{";
  // Four digits keep the keys equally long up to 9,999, so texts of wide and of narrow maps weigh
  // nearly the same.
  for (int member = 0; member < width; ++member)
    text += fmt::format("{}\"k{:04}\": {}", member ? ", " : "", member, member);
  return fmt::format("{}{}}}", text, tail);
}

std::string Maps(int count, int width) {
  std::string text = "[" + Map(width);
  for (int map = 1; map < count; ++map) text += ", " + Map(width);
  return text + "]";
}

/// The shortest of a few reads, which a busy machine lengthens the least.
double SecondsToRead(const std::function<void(const std::string&)>& read, const std::string& text) {
  double shortest = 1e9;
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    read(text);
    shortest = std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return shortest;
}

TEST(Readers, AWideMapReadsAsFastAsNarrowOnesOfTheSameSize) {
  constexpr int kWidth = 4095;
  constexpr int kNarrowWidth = 15;
  const std::string wide = Maps(8, kWidth);
  // 4,095 / 15 = 273 narrow maps for each wide one: 2,184 maps, and 32,760 members in either text.
  const std::string narrow = Maps(8 * kWidth / kNarrowWidth, kNarrowWidth);
  const std::pair<const char*, std::function<void(const std::string&)>> readers[] = {
      {"JSON", [](const std::string& text) { Json::Parse(text); }},
      {"YAML", [](const std::string& text) { Node::ParseYaml(text, "Wide.yaml"); }},
  };
  for (const auto& [name, read] : readers) {
    const double wideSeconds = SecondsToRead(read, wide);
    const double narrowSeconds = SecondsToRead(read, narrow);
    // A search through the earlier members for each new one would average about 2,000 steps in a
    // wide map against 7 in a narrow one, far beyond the factor of 3, which leaves room for noise.
    EXPECT_LT(wideSeconds, 3 * narrowSeconds)
        << fmt::format("{}: {:.3f} s against {:.3f} s", name, wideSeconds, narrowSeconds);
  }
}

/// Objects of `width` members named by `keys`, in JSON that is also YAML.
std::string MapsOf(const std::vector<std::string>& keys, std::size_t width) {
  std::string text = "[";
  for (std::size_t key = 0; key < keys.size(); ++key) {
    // Closes a map and opens the next at each multiple of width: three keys at width 2 give two
    // maps, of two members and one. The list must not be empty, since the final brace relies on
    // the first key's opening one.
    text += fmt::format("{}\"{}\": 0", key % width ? ", " : key ? "}, {" : "{", keys[key]);
  }
  return text + "}]";
}

TEST(Readers, KeysThatShareOneHashOfTheStandardLibraryReadAsFastAsOrdinaryOnes) {
  constexpr int kKeys = 20'000;
  const std::vector<std::string> colliding = CollidingKeys(kKeys);
  const std::vector<std::string> ordinary = OrdinaryKeys(kKeys);
  const std::hash<std::string_view> hash;
  // Unless the keys do collide here, the timing below would show nothing.
  ASSERT_THAT(colliding, Each(ResultOf([&](const std::string& key) { return hash(key); }, hash(colliding[0]))));
  // JSON gets the 20,000 keys as four maps of 4,095 and one of 3,620; YAML gets them in a single
  // map.
  const std::tuple<const char*, std::size_t, std::function<void(const std::string&)>> readers[] = {
      {"JSON", 4095, [](const std::string& text) { Json::Parse(text); }},
      {"YAML", kKeys, [](const std::string& text) { Node::ParseYaml(text, "Wide.yaml"); }},
  };
  for (const auto& [name, width, read] : readers) {
    const double collidingSeconds = SecondsToRead(read, MapsOf(colliding, width));
    const double ordinarySeconds = SecondsToRead(read, MapsOf(ordinary, width));
    EXPECT_LT(collidingSeconds, 3 * ordinarySeconds)
        << fmt::format("{}: {:.3f} s against {:.3f} s", name, collidingSeconds, ordinarySeconds);
  }
}

/// `count` items of `item`, each after `separator`.
std::string Repeated(std::string_view item, int count, std::string_view separator = ", ") {
  std::string text(item);
  for (int copy = 1; copy < count; ++copy) text += fmt::format("{}{}", separator, item);
  return text;
}

/// Each anchored list holds the one before it, and so nests one deeper.
std::string AnchorsInAnchors(int count) {
  std::string yaml = "a0: &a0 [x]\n";
  // The value of a1 is [[x]] and that of a2 is [[[x]]], though each line spells a single list.
  for (int anchor = 1; anchor < count; ++anchor) yaml += fmt::format("a{0}: &a{0} [*a{1}]\n", anchor, anchor - 1);
  return yaml;
}

TEST(Readers, WhatAReadMakesIsBoundedByItsSizeAndItsDepthCountsThroughAliases) {
  // Each would make some 200 MB out of a few hundred kilobytes or megabytes, or nest thousands deep.
  const std::string longKey(100'000, 'k');
  const std::string longText(10'000, 'x');
  const std::pair<std::string, Matcher<const std::string&>> yamlFiles[] = {
      {fmt::format("? {}\n: [{}]", longKey, Repeated("a", 2'000)),
       AllOf(StartsWith("Budget.yaml:2: kkk"), EndsWith(": makes more than 128 MB"))},
      {fmt::format("a: &a {}\nb: [{}]", longText, Repeated("*a", 20'000)),
       StrEq("Budget.yaml:2: b: makes more than 128 MB")},
      {AnchorsInAnchors(3'100), StrEq("Budget.yaml:128: a127: nested more than 128 deep")},
  };
  for (const auto& [yaml, message] : yamlFiles) {
    EXPECT_THAT([&] { Node::ParseYaml(yaml, "Budget.yaml"); }, ThrowsMessage<ContentError>(message));
  }
  EXPECT_NO_THROW(Node::ParseYaml(AnchorsInAnchors(120), "Budget.yaml"));

  EXPECT_FALSE(Json::TryParse(fmt::format("[{}]", Repeated("0", 2'000'000, ","))));
}

TEST(Readers, AKeyGivenTwiceKeepsItsFirstPlaceInJsonAndIsAFaultInYaml) {
  // In a narrow map, and in a wide one, for keys that came before it grew wide and after.
  EXPECT_EQ(Json::Write(Json::Parse(R"({"a": 1, "b": 2, "a": 3})")), R"({"a":3,"b":2})");
  // Builds the expected result: the new values stand where the keys first stood, not at the end.
  const std::string changed = engine::ReplaceAll(engine::ReplaceAll(Map(40), R"("k0003": 3)", R"("k0003": "a")"),
                                                 R"("k0030": 30)", "\"k0030\": \"b\"");
  EXPECT_EQ(Json::Write(Json::Parse(Map(40, R"(, "k0003": "a", "k0030": "b")"))), Json::Write(Json::Parse(changed)));

  const std::pair<std::string, const char*> twice[] = {
      {"{a: 1, b: 2, a: 3}", "Twice.yaml:1: 'a' is given twice"},
      {Map(40, R"(, "k0003": 0)"), "Twice.yaml:1: 'k0003' is given twice"},
      {"\n" + Map(40, R"(, "k0030": 0)"), "Twice.yaml:2: 'k0030' is given twice"},
  };
  for (const auto& [yaml, message] : twice) {
    EXPECT_THAT([&] { Node::ParseYaml(yaml, "Twice.yaml"); }, ThrowsMessage<ContentError>(StrEq(message)));
  }
}

}  // namespace
}  // namespace testing
