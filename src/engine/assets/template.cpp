#include "engine/assets/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/state.h"

namespace engine {

/// Makes a template's objects from its merged document. All objects and components are made before any field is read,
/// so that a field can refer to whatever stands later in the file.
class TemplateBuilder {
 public:
  /// `node` must outlive `ReadFields`.
  void Build(Object& object, Node& node) {
    Node* parameters = node.Find("with");
    if (parameters) scopes.push_back(&Substitute(*parameters));
    Reorder(node, "order", "components");
    Reorder(node, "childOrder", "children");
    for (Node& entry : node.Children()) {
      if (entry.Key() != "children" && entry.Key() != "with") ReadEntry(object, Substitute(entry));
    }
    if (Node* children = node.Find("children")) {
      for (Node& child : children->Children()) Build(object.Adopt(std::make_unique<Object>(child.Key())), child);
    }
    if (parameters) scopes.pop_back();
  }

  void ReadFields() const {
    for (const auto& [component, node] : unread) {
      if (const Node* enabled = node->Find("enabled")) component->SetEnabled(As<bool>(*enabled));
      node->Erase("enabled");
      ReadRecord(*component, *node, {.object = &component->Owner()});
    }
  }

 private:
  void ReadEntry(Object& object, Node& entry) {
    const std::string& key = entry.Key();
    if (key == "components") {
      entry.Entries();
      for (Node& component : entry.Children()) AddComponent(object, component);
    } else if (key == "name") {
      object.SetName(entry.Text());
    } else if (key == "tag") {
      object.SetTag(entry.Text());
    } else if (key == "layer") {
      object.SetLayer(Layers::Index(entry));
    } else if (key == "active") {
      object.isActive = As<bool>(entry);
    } else if (key == "position") {
      object.SetLocalPosition(As<Vec3>(entry));
    } else if (key == "rotation") {
      object.SetLocalEulerAngles(As<Vec3>(entry));
    } else if (key == "scale") {
      object.SetLocalScale(As<Vec3>(entry));
    } else if (key != "order" && key != "childOrder") {
      entry.Fail("unknown field of an object");
    }
  }

  void AddComponent(Object& object, Node& node) {
    const std::string& key = node.Key();
    const std::size_t slash = key.find('/');
    const ComponentType* type = State<TypeRegistry>().FindComponentType(std::string_view(key).substr(0, slash));
    if (!type) node.Fail("unknown component");
    unread.emplace_back(&object.Add(*type, slash == key.npos ? "" : key.substr(slash + 1)), &node);
  }

  /// Replaces each `$name` below `node` by the nearest `with` entry of that name.
  Node& Substitute(Node& node) const {
    for (Node& child : node.Children()) Substitute(child);
    if (node.GetKind() != Node::Kind::Plain) return node;
    const std::string_view text = node.Text();
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return node;
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
      if (const Node* value = (*scope)->Find(text.substr(1))) {
        node.Become(*value);
        return node;
      }
    }
    node.Fail(fmt::format("no 'with' gives {}", text));
  }

  /// Moves the entries that `orderKey` lists to the front of the map `mapKey`.
  static void Reorder(Node& node, std::string_view orderKey, std::string_view mapKey) {
    const Node* order = node.Find(orderKey);
    if (!order) return;
    node.Require(mapKey);
    std::vector<Node>& entries = node.Find(mapKey)->Children();
    auto front = entries.begin();
    for (const Node& name : order->Items()) {
      const auto entry = std::ranges::find(front, entries.end(), name.Text(), &Node::Key);
      if (entry == entries.end()) name.Fail(fmt::format("'{}' is not among the {}", name.Text(), mapKey));
      std::rotate(front++, entry, entry + 1);
    }
  }

  std::vector<const Node*> scopes;
  std::vector<std::pair<Component*, Node*>> unread;
};

void Template::Read(const Node& node) {
  Node document = node;
  root = std::make_unique<Object>(std::string(FileName()));
  TemplateBuilder builder;
  builder.Build(*root, document);
  builder.ReadFields();
}

}  // namespace engine
