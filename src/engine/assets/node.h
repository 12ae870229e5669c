#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content that is missing or cannot be used. The message names the file, the line and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a document, with the place where it was written. Asking it for what it is not throws a `ContentError`.
class Node {
 public:
  /// A `Plain` scalar was written without quotation marks, as numbers and booleans are.
  enum class Kind { Null, Plain, Quoted, List, Map };

  Node() = default;
  explicit Node(Kind kind, std::string text = {}) : kind(kind), text(std::move(text)) {}

  /// `file` names the document in errors and must outlive the nodes.
  static Node ParseYaml(std::string_view yaml, std::string_view file);

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// Its key in the map that holds it; an item of a list has the list's.
  const std::string& Key() const { return key; }
  const std::string& Text() const;
  /// The items of a list, or the entries of a map, in order. A null counts as an empty one of either.
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Entries() const;
  /// The items or entries, whichever it has, for changing.
  std::vector<Node>& Children() { return children; }

  const Node* Find(std::string_view entryKey) const;
  Node* Find(std::string_view entryKey);
  const Node& Require(std::string_view entryKey) const;

  /// Replaces the entry where it stands, or adds it at the end. A null becomes a map.
  Node& Set(std::string_view entryKey, Node value);
  /// Adds the entry at the end without a search, for a caller that knows the map has none of that key.
  Node& AddEntry(std::string_view entryKey, Node value);
  void Erase(std::string_view entryKey);
  Node& Append(Node item);
  /// Lays `changes` over this: maps merge entry by entry, the word `remove` drops an entry, all else replaces.
  void Merge(const Node& changes);
  /// Whether this is the word `remove`.
  bool IsRemoval() const { return kind == Kind::Plain && text == "remove"; }
  /// Takes the value and the place of `other`, and keeps its own key.
  void Become(Node other);

  /// The bytes that it takes with its key and its text, its children apart.
  std::size_t OwnBytes() const { return sizeof(Node) + key.size() + text.size(); }

  void SetPlace(std::string_view placeFile, int placeLine);
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class YamlParser;

  Kind kind = Kind::Null;
  int line = 0;
  std::string_view file;
  std::string key;
  std::string text;
  std::vector<Node> children;
};

}  // namespace engine
