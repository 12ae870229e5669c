/*
 * Keeps a record of each content file by load path, and turns it into an asset on demand. Adding
 * files only enters their names; `Load` makes a blank asset of the right class, merges the file's
 * document over those it extends, and lets the asset read the result. Parsed documents and
 * finished assets are cached in the file's record, while `assets` owns the objects. The merging
 * works on copies, so the cached documents stay as they were written.
 */
#include "engine/assets/catalogue.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/state.h"

namespace engine {

void Catalogue::AddFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(folder)) throw ContentError(fmt::format("the content folder '{}' is missing", folder));
  // Joining an empty name adds the closing separator, so cutting off the prefix turns
  // `content/ui/panel.yaml` into `ui/panel.yaml`.
  const std::string prefix = (fs::path(folder) / "").string();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".yaml" && !State<TypeRegistry>().FindFileType(extension)) continue;
    Enter(entry.path().string().substr(prefix.size())).diskPath = entry.path().string();
  }
}

void Catalogue::AddInMemory(std::string_view file, std::string contents) { Enter(file).contents = std::move(contents); }

// Entering the same name again replaces the file: its document and asset are forgotten, and the
// next `Load` builds a new one. The earlier asset stays in `assets`, so references to it remain
// valid. The same path with another extension is an error, because the extension is not part of
// the key.
Catalogue::File& Catalogue::Enter(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  File& file = files[std::string(name.substr(0, dot))];
  if (!file.name.empty() && file.name != name) {
    throw ContentError(fmt::format("'{}' and '{}' have the same load path", file.name, name));
  }
  // The name stays where it is: nodes that were read earlier point at it.
  if (file.name.empty()) file.name = name;
  file.extension = name.substr(dot);
  file.diskPath.clear();
  file.document.reset();
  file.asset = nullptr;
  return file;
}

std::vector<std::string> Catalogue::PathsUnder(std::string_view folder) const {
  std::string prefix(folder);
  // The slash keeps `ui` from also matching `uikit/button`. An empty folder matches every file.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths;
  // The map is sorted, so paths with this prefix stand together and the first that differs ends
  // the search.
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    paths.push_back(file->first);
  }
  return paths;
}

// `path` must be one that was entered, as `find` is not checked. Only the file's own flag counts,
// not that of a file it extends.
bool Catalogue::IsAbstract(std::string_view path) {
  File& file = files.find(path)->second;
  const Node* flag = file.IsYaml() ? DocumentOf(file).Find("abstract") : nullptr;
  return flag && As<bool>(*flag);
}

std::string Catalogue::ContentsOf(const File& file) {
  if (file.diskPath.empty()) return file.contents;
  const std::ifstream stream(file.diskPath, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.name));
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

// The reference holds until the file is entered again or `ForgetDocuments` runs, so neither may
// happen while a document is being expanded.
const Node& Catalogue::DocumentOf(File& file) {
  if (!file.document) file.document = Node::ParseYaml(ContentsOf(file), file.name);
  return *file.document;
}

template <class Use>
void Catalogue::ForEachBase(const Node& node, Use use) {
  const Node* extends = node.Find("extends");
  if (!extends) return;
  for (const Node& path : extends->IsList() ? std::span(extends->Items()) : std::span(extends, 1)) {
    const auto found = files.find(path.Text());
    if (found == files.end() || !found->second.IsYaml()) path.Fail(fmt::format("there is no '{}'", path.Text()));
    File& base = found->second;
    // The mark stands only while `use` works on this base. Meeting it again further down means a
    // circle, while two bases may still share a third, since the mark is gone by the second visit.
    if (std::exchange(base.isBeingExtended, true)) path.Fail(fmt::format("'{}' extends itself", path.Text()));
    // Clears the mark even when `use` throws; otherwise a later load would report a circle that is
    // not there.
    const std::unique_ptr<File, void (*)(File*)> release(&base, [](File* file) { file->isBeingExtended = false; });
    use(base);
  }
}

// A type in the file itself wins, then the first found among its bases, in their order and depth
// first. Null means that the file is a template.
const Node* Catalogue::TypeOf(File& file) {
  const Node* type = DocumentOf(file).Find("type");
  ForEachBase(DocumentOf(file), [&](File& base) { type = type ? type : TypeOf(base); });
  return type;
}

std::unique_ptr<Asset> Catalogue::CreateBlank(std::string_view path) {
  File& file = files.find(path)->second;
  const TypeRegistry& types = State<TypeRegistry>();
  if (!file.IsYaml()) return types.FindFileType(file.extension)();
  const Node* type = TypeOf(file);
  if (!type) return std::make_unique<Template>();
  const auto create = types.FindAssetType(type->Text());
  if (!create) type->Fail(fmt::format("unknown asset type '{}'", type->Text()));
  return create();
}

Asset* Catalogue::Load(std::string_view path) {
  const auto found = files.find(path);
  if (found == files.end()) return nullptr;
  File& file = found->second;
  if (file.asset) return file.asset;

  // Entered before it is read, so that assets can refer to each other in a circle.
  file.asset = assets.emplace_back(CreateBlank(path)).get();
  file.asset->loadPath = path;
  try {
    if (file.IsYaml()) {
      Node document = Expand(DocumentOf(file), !TypeOf(file));
      // `Expand` leaves the type in, and it is no field of the asset.
      document.Erase("type");
      file.asset->Read(document);
    } else {
      file.asset->ReadFile(ContentsOf(file), file.name);
    }
  } catch (const ContentError&) {
    // Lets a later `Load` try again instead of handing out an asset that was only partly read.
    file.asset = nullptr;
    throw;
  }
  return file.asset;
}

void Catalogue::ForgetDocuments() {
  for (auto& [path, file] : files) file.document.reset();
}

// Bases are laid down in the order listed, each over those before it, and the node's own entries
// come last. `extends` and `abstract` are dropped at the end, so neither passes on to what extends
// this node.
Node Catalogue::Expand(const Node& node, bool isTemplate) {
  Node result(Node::Kind::Map);
  bool isFirstBase = true;
  ForEachBase(node, [&](File& base) {
    Node expanded = Expand(DocumentOf(base), isTemplate);
    if (std::exchange(isFirstBase, false)) {
      result = std::move(expanded);
    } else {
      result.Merge(expanded);
    }
  });
  if (isTemplate) {
    MergeObject(result, node);
  } else {
    result.Merge(node);
  }
  result.Erase("extends");
  result.Erase("abstract");
  return result;
}

void Catalogue::MergeObject(Node& object, const Node& changes) {
  for (const Node& change : changes.Entries()) {
    if (change.Key() == "children") {
      // Keys under `children` may be paths into nested children, so they are applied one by one.
      // An entry can therefore change a child that an earlier one added.
      for (const Node& child : change.Entries()) MergeChild(object, child.Key(), child);
    } else if (Node* entry = object.Find(change.Key())) {
      entry->Merge(change);
    } else {
      object.Set(change.Key(), change);
    }
  }
}

void Catalogue::MergeChild(Node& object, std::string_view path, const Node& changes) {
  Node& children = object.Find("children") ? *object.Find("children") : object.Set("children", Node(Node::Kind::Map));
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node* child = children.Find(name);
  // A new name adds a child, but a longer path or a removal needs one that exists.
  if (!child && (slash != path.npos || changes.IsRemoval())) changes.Fail(fmt::format("there is no child '{}'", name));

  if (slash != path.npos) {
    // Goes down one level for each slash: `panel/title` finds `panel` here, then handles `title`
    // within it.
    MergeChild(*child, path.substr(slash + 1), changes);
  } else if (changes.IsRemoval()) {
    children.Erase(name);
  } else if (child && !changes.Find("extends")) {
    MergeObject(*child, changes);
  } else {
    // Reached for a new child, and for an existing one whose changes have their own `extends`:
    // that child is replaced as a whole, not merged.
    children.Set(name, Expand(changes, true));
  }
}

}  // namespace engine
