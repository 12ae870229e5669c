/*
 * Parses JSON into a tree of `Node`s and writes such a tree back as text. The parser sends events
 * to a builder that keeps a stack of open containers: a value goes into the innermost one, or
 * becomes the document when none is open. A handler that returns false stops the parse, which
 * `Parse` turns into a `ContentError`; bad syntax throws from within the parse. Writing simply
 * recurses through the tree.
 */
#include "engine/assets/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/entry_index.h"
#include "engine/assets/read_budget.h"

namespace engine {
namespace {

// A reply from outside must not overflow the stack, nor stall the game with a search through a vast object, nor make
// more than its budget of bytes.
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kMaxMembers = 4096;

/// Turns the parser's events into `Node`s.
class NodeBuilder : public nlohmann::json::json_sax_t {
 public:
  Node TakeDocument() { return std::move(document); }

  bool null() override { return Add(Node()); }
  bool boolean(bool value) override { return AddPlain(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return AddPlain(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return AddPlain(std::to_string(value)); }
  // The number is taken as it was spelled, so 0.10 does not become 0.1. An integer too big for 64
  // bits arrives here as well and keeps its digits.
  bool number_float(number_float_t, const string_t& spelling) override { return AddPlain(spelling); }
  bool string(string_t& value) override { return Add(Node(Node::Kind::Quoted, std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Begin(Node::Kind::Map); }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override { return Begin(Node::Kind::List); }
  bool end_array() override { return End(); }

  bool key(string_t& name) override {
    // The key waits in its container until the value is complete, which may be after a whole
    // nested object has opened and closed.
    open.back().nextKey = std::move(name);
    // This runs before the member is added: the 4096th key finds 4095 entries and passes, and the
    // next one stops the parse, even if it repeats a name.
    return open.back().node.Entries().size() < kMaxMembers;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw ContentError(fmt::format("not JSON, at byte {}", position));
  }

 private:
  struct Container {
    Node node;
    std::string nextKey;
    EntryIndex index;
  };

  bool AddPlain(std::string text) { return Add(Node(Node::Kind::Plain, std::move(text))); }

  // A container comes here only when it has ended. Its children were spent as they were added, and
  // `OwnBytes` leaves them out, so nothing is counted twice.
  bool Add(Node value) {
    if (open.empty()) {
      document = std::move(value);
      return budget.Spend(document);
    }
    Container& container = open.back();
    if (!container.node.IsMap()) return budget.Spend(container.node.Append(std::move(value)));
    // A repeated key keeps its first place and takes the last value.
    if (Node* entry = container.index.Find(container.node.Children(), container.nextKey)) {
      entry->Become(std::move(value));
      // What the replaced value spent is not given back, so repeating one key still uses up the
      // budget.
      return budget.Spend(*entry);
    }
    return budget.Spend(container.node.AddEntry(container.nextKey, std::move(value)));
  }

  bool Begin(Node::Kind kind) {
    open.push_back({Node(kind)});
    // The container is already on the stack here, so 64 levels pass and the 65th stops the parse.
    return open.size() <= kMaxDepth;
  }

  bool End() {
    // The node is moved out before the pop destroys it, and the pop comes before `Add`, which must
    // see the enclosing container as the innermost.
    Node finished = std::move(open.back().node);
    open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Container> open;
  Node document;
  ReadBudget budget;
};

void WriteText(const std::string& text, std::string& json) {
  // Bytes that are not valid UTF-8 become the replacement character instead of making `dump`
  // throw.
  json += nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

void WriteNode(const Node& value, std::string& json) {
  if (value.IsNull()) {
    json += "null";
  } else if (value.GetKind() == Node::Kind::Quoted) {
    WriteText(value.Text(), json);
  } else if (value.IsScalar()) {
    const std::string& text = value.Text();
    // Plain text goes out without quotation marks, so it has to be JSON by itself: `1.5` passes,
    // `inf` throws.
    if (text != "true" && text != "false" && !nlohmann::json::accept(text)) value.Fail("the number is not finite");
    json += text;
  } else {
    const std::vector<Node>& children = value.IsMap() ? value.Entries() : value.Items();
    json += value.IsMap() ? '{' : '[';
    for (const Node& child : children) {
      // Only the first child has the address of the array's start, so a comma goes before each of
      // the others.
      if (&child != children.data()) json += ',';
      if (value.IsMap()) {
        WriteText(child.Key(), json);
        json += ':';
      }
      WriteNode(child, json);
    }
    json += value.IsMap() ? '}' : ']';
  }
}

}  // namespace

Node Json::Parse(std::string_view text) {
  NodeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) throw ContentError("the JSON is too deep, too wide or too large");
  return builder.TakeDocument();
}

std::optional<Node> Json::TryParse(std::string_view text) {
  // Only a `ContentError` becomes an empty result; other exceptions, such as running out of
  // memory, still reach the caller.
  try {
    return Parse(text);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string Json::Write(const Node& value) {
  std::string json;
  WriteNode(value, json);
  return json;
}

std::string Json::WriteObject(const std::vector<std::pair<std::string, std::optional<std::string>>>& members) {
  Node object(Node::Kind::Map);
  // `Set` searches first, so a name given twice keeps its first place and takes the last value.
  for (const auto& [name, text] : members) object.Set(name, text ? Node(Node::Kind::Quoted, *text) : Node());
  return Write(object);
}

}  // namespace engine
