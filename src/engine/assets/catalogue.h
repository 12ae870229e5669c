#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"

namespace engine {

/// Knows every content file, and keeps what has been read of each. The engine's own; the game asks `Assets`.
class Catalogue {
 public:
  void AddFolder(const std::string& folder);
  void AddInMemory(std::string_view file, std::string contents);

  std::vector<std::string> PathsUnder(std::string_view folder) const;
  bool IsAbstract(std::string_view path);
  /// An unread asset of the class that the file at `path` holds.
  std::unique_ptr<Asset> CreateBlank(std::string_view path);
  /// Null when there is no such file.
  Asset* Load(std::string_view path);
  /// Frees the parsed documents, which are many times the size of their files. They are read again when needed.
  void ForgetDocuments();

 private:
  struct File {
    std::string name;
    std::string extension;
    /// Empty for a file in memory.
    std::string diskPath;
    std::string contents;
    std::optional<Node> document;
    Asset* asset = nullptr;
    bool isBeingExtended = false;

    bool IsYaml() const { return extension == ".yaml"; }
  };

  File& Enter(std::string_view name);
  static std::string ContentsOf(const File& file);
  static const Node& DocumentOf(File& file);
  /// Runs `use` on each file that `node` extends.
  template <class Use>
  void ForEachBase(const Node& node, Use use);
  const Node* TypeOf(File& file);
  Node Expand(const Node& node, bool isTemplate);
  void MergeObject(Node& object, const Node& changes);
  void MergeChild(Node& object, std::string_view path, const Node& changes);

  std::map<std::string, File, std::less<>> files;
  /// Also those that failed halfway, since others may already refer to them.
  std::vector<std::unique_ptr<Asset>> assets;
};

}  // namespace engine
