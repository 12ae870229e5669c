#include <fmt/core.h>
#include <yaml.h>

#include <map>

#include "engine/assets/entry_index.h"
#include "engine/assets/node.h"
#include "engine/assets/read_budget.h"

namespace engine {
namespace {

// A file from outside, such as the player's own settings, must not overflow the stack, nor fill the memory with the
// copies that anchors and aliases make, nor with the key of a list that each of its items carries. The content keeps
// far within all three: it nests at most 15 deep, also through aliases, copies fewer than a hundred values a file, and
// makes less than a megabyte a file.
constexpr int kMaxDepth = 128;
constexpr std::size_t kMaxCopiedNodes = 100'000;

}  // namespace

/// Turns libyaml's events into `Node`s.
class YamlParser {
 public:
  YamlParser(std::string_view yaml, std::string_view file) : file(file) {
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.empty() ? "" : yaml.data()),
                                 yaml.size());
  }
  ~YamlParser() {
    yaml_event_delete(&event);
    yaml_parser_delete(&parser);
  }
  YamlParser(const YamlParser&) = delete;
  YamlParser& operator=(const YamlParser&) = delete;

  Node ParseDocument() {
    Advance();
    if (Advance() == YAML_STREAM_END_EVENT) return Begin(Node::Kind::Null, {});
    Advance();
    Node document = ParseValue({});
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) Begin(Node::Kind::Null, {}).Fail("a file holds one document");
    return document;
  }

 private:
  static std::string TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

  yaml_event_type_t Advance() {
    yaml_event_delete(&event);
    if (!yaml_parser_parse(&parser, &event)) {
      throw ContentError(fmt::format("{}:{}: {}", file, parser.problem_mark.line + 1, parser.problem));
    }
    return event.type;
  }

  Node Begin(Node::Kind kind, std::string key) const {
    Node node(kind);
    node.key = std::move(key);
    node.SetPlace(file, int(event.start_mark.line) + 1);
    return node;
  }

  Node ParseValue(std::string key) {
    Node node = Begin(Node::Kind::Null, std::move(key));
    const std::size_t first = nodeCount++;
    std::string anchor;
    if (event.type == YAML_ALIAS_EVENT) {
      const auto found = anchors.find(TextOf(event.data.alias.anchor));
      if (found == anchors.end()) node.Fail("unknown anchor");
      const Anchor& copied = found->second;
      if (depth + copied.height > kMaxDepth) node.Fail(NestedTooDeep());
      CountCopies(copied, node);
      madeBytes += copied.bytes;
      node.Become(copied.node);
      nodeCount += copied.size - 1;
      height = copied.height;
      return node;
    }
    const std::size_t firstByte = madeBytes;
    if (event.type == YAML_SCALAR_EVENT) {
      anchor = TextOf(event.data.scalar.anchor);
      ParseScalar(node);
      height = 0;
    } else {
      if (++depth > kMaxDepth) node.Fail(NestedTooDeep());
      int deepestChild = 0;
      const auto parseChild = [&](std::string childKey) {
        Node child = ParseValue(std::move(childKey));
        deepestChild = std::max(deepestChild, height);
        return child;
      };
      if (event.type == YAML_SEQUENCE_START_EVENT) {
        anchor = TextOf(event.data.sequence_start.anchor);
        node.kind = Node::Kind::List;
        while (Advance() != YAML_SEQUENCE_END_EVENT) node.children.push_back(parseChild(node.key));
      } else {
        anchor = TextOf(event.data.mapping_start.anchor);
        ParseMap(node, parseChild);
      }
      --depth;
      height = deepestChild + 1;
    }
    node.children.shrink_to_fit();
    madeBytes += node.OwnBytes();
    Spend(node.OwnBytes(), node);
    if (!anchor.empty()) {
      const Anchor kept{node, nodeCount - first, madeBytes - firstByte, height};
      CountCopies(kept, node);
      anchors[anchor] = kept;
    }
    return node;
  }

  static std::string NestedTooDeep() { return fmt::format("nested more than {} deep", kMaxDepth); }

  /// Spends what a node, or the copy of one, makes, and fails at `place` once the file has made too much.
  void Spend(std::size_t bytes, const Node& place) {
    if (!budget.Spend(bytes)) place.Fail(fmt::format("makes more than {} MB", ReadBudget::kMaxBytes >> 20));
  }

  struct Anchor {
    Node node;
    /// The number of nodes in it, itself included.
    std::size_t size = 0;
    /// The bytes that they make.
    std::size_t bytes = 0;
    /// How many lists and maps deep it nests: none for a scalar.
    int height = 0;
  };

  /// Counts the nodes that an anchor or an alias copies, and what they make, and fails at `place` once they are too
  /// many.
  void CountCopies(const Anchor& copied, const Node& place) {
    copiedCount += copied.size;
    if (copiedCount > kMaxCopiedNodes) {
      place.Fail(fmt::format("anchors and aliases copy more than {} values", kMaxCopiedNodes));
    }
    Spend(copied.bytes, place);
  }

  void ParseScalar(Node& node) const {
    node.text = TextOf(event.data.scalar.value);
    node.kind = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? Node::Kind::Plain : Node::Kind::Quoted;
    if (node.kind == Node::Kind::Plain && (node.text.empty() || node.text == "~")) {
      node.kind = Node::Kind::Null;
      node.text.clear();
    }
  }

  template <class ParseChild>
  void ParseMap(Node& node, const ParseChild& parseChild) {
    node.kind = Node::Kind::Map;
    EntryIndex index;
    while (Advance() != YAML_MAPPING_END_EVENT) {
      const Node key = parseChild(std::string());
      if (index.Find(node.children, key.Text())) key.Fail(fmt::format("'{}' is given twice", key.text));
      Advance();
      node.children.push_back(parseChild(key.text));
      node.children.back().line = key.line;
    }
  }

  std::string_view file;
  yaml_parser_t parser{};
  yaml_event_t event{};
  std::map<std::string, Anchor> anchors;
  ReadBudget budget;
  int depth = 0;
  /// How deep the value last read nests.
  int height = 0;
  std::size_t nodeCount = 0;
  /// The bytes of the nodes in the document, copies included; the budget also counts what the anchors keep.
  std::size_t madeBytes = 0;
  std::size_t copiedCount = 0;
};

Node Node::ParseYaml(std::string_view yaml, std::string_view file) { return YamlParser(yaml, file).ParseDocument(); }

}  // namespace engine
