/*
 * Builds a template's tree of objects in two steps. `Build` walks the document, makes the objects
 * with their own fields, and queues each component with its node and its scope; `ReadFields` then
 * fills the queued components, when everything they may refer to exists. Each `$name` is replaced
 * in a copy of its node, so the document itself stays unchanged. `Template::Read` runs both steps
 * on a new root named after the file.
 */
#include "engine/assets/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <deque>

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
  void Build(Object& object, const Node& node) { Build(object, node, nullptr); }

  void ReadFields() const {
    for (const auto& [component, written, scope] : unread) {
      Node node = Substituted(*written, scope);
      if (const Node* enabled = node.Find("enabled")) component->SetEnabled(As<bool>(*enabled));
      // `enabled` has just been applied to the component, so it is taken out before the rest is
      // read as the component's record.
      node.Erase("enabled");
      ReadRecord(*component, node, {.object = &component->Owner()});
    }
  }

 private:
  /// The `with` of an object, inside those of its ancestors.
  struct Scope {
    Node parameters;
    const Scope* outer;
  };

  struct Unread {
    Component* component;
    // Points into the document rather than at a copy; substitution waits until `ReadFields`.
    const Node* node;
    const Scope* scope;
  };

  void Build(Object& object, const Node& node, const Scope* scope) {
    // The parameters are substituted with the outer scope before they become the new one. So in
    // `with: {size: $big}` the value comes from an ancestor's `with`, not from an entry beside it.
    if (const Node* parameters = node.Find("with"))
      scope = &scopes.emplace_back(Substituted(*parameters, scope), scope);
    for (const Node& entry : node.Entries()) {
      const std::string& key = entry.Key();
      if (key != "children" && key != "components" && key != "with") ReadEntry(object, Substituted(entry, scope));
    }
    for (const Node* component : Ordered(node, "components", "order")) AddComponent(object, *component, scope);
    for (const Node* child : Ordered(node, "children", "childOrder")) {
      // The child is named after its key until a `name` entry says otherwise, and has its parent
      // before its own entries are read.
      Build(object.Adopt(std::make_unique<Object>(child->Key())), *child, scope);
    }
  }

  static void ReadEntry(Object& object, const Node& entry) {
    const std::string& key = entry.Key();
    if (key == "name") {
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
      // These two are accepted without effect here, because `Ordered` reads them.
      object.SetLocalScale(As<Vec3>(entry));
    } else if (key != "order" && key != "childOrder") {
      entry.Fail("unknown field of an object");
    }
  }

  void AddComponent(Object& object, const Node& node, const Scope* scope) {
    const std::string& key = node.Key();
    const std::size_t slash = key.find('/');
    // "Light/left" looks up the type "Light" and gives the component the label "left"; without a
    // slash the whole key is the type.
    const ComponentType* type = State<TypeRegistry>().FindComponentType(std::string_view(key).substr(0, slash));
    if (!type) node.Fail("unknown component");
    unread.emplace_back(&object.Add(*type, slash == key.npos ? "" : key.substr(slash + 1)), &node, scope);
  }

  static Node Substituted(Node node, const Scope* scope) {
    Substitute(node, scope);
    return node;
  }

  /// Replaces each `$name` below `node` by the nearest `with` entry of that name.
  static void Substitute(Node& node, const Scope* scope) {
    for (Node& child : node.Children()) Substitute(child, scope);
    // Only unquoted text is replaced, so a quoted "$name" stays as it is.
    if (node.GetKind() != Node::Kind::Plain) return;
    const std::string_view text = node.Text();
    // A lone "$", or one followed by something other than a letter, as in "$5", is ordinary text.
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return;
    for (; scope; scope = scope->outer) {
      // The value may be a whole list or map. The node keeps its own key but takes the place of
      // the `with` entry, so later errors point there.
      if (const Node* value = scope->parameters.Find(text.substr(1))) return node.Become(*value);
    }
    node.Fail(fmt::format("no 'with' gives {}", text));
  }

  /// The entries of the map `mapKey`, with those that `orderKey` lists in front.
  static std::vector<const Node*> Ordered(const Node& node, std::string_view mapKey, std::string_view orderKey) {
    std::vector<const Node*> entries;
    const Node* order = node.Find(orderKey);
    // An order without the map it sorts is an error, while a missing map alone just means no
    // entries.
    const Node* map = order ? &node.Require(mapKey) : node.Find(mapKey);
    if (!map) return entries;
    for (const Node& entry : map->Entries()) entries.push_back(&entry);
    if (!order) return entries;
    auto front = entries.begin();
    for (const Node& name : order->Items()) {
      // The search starts behind the names already placed, so a name listed twice fails the second
      // time.
      const auto entry = std::ranges::find(front, entries.end(), name.Text(), &Node::Key);
      if (entry == entries.end()) name.Fail(fmt::format("'{}' is not among the {}", name.Text(), mapKey));
      // Moves the entry to the front and shifts those before it back by one, which keeps their
      // order: a, b, c with c listed becomes c, a, b.
      std::rotate(front++, entry, entry + 1);
    }
    return entries;
  }

  // A deque leaves its elements where they are as it grows at the end; the `outer` links and the
  // queued components hold pointers to them.
  std::deque<Scope> scopes;
  std::vector<Unread> unread;
};

void Template::Read(const Node& node) {
  root = std::make_unique<Object>(std::string(FileName()));
  TemplateBuilder builder;
  builder.Build(*root, node);
  // This must follow the whole `Build`, and the builder must live until then, since it owns the
  // scopes.
  builder.ReadFields();
}

}  // namespace engine
