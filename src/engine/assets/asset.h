#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

class Fields;
class Node;
struct Reader;

/// One content file, loaded. There is one of each, shared and writable, until the application quits.
class Asset : public Entity {
 public:
  /// Its path under the assets folder, less the extension.
  const std::string& Path() const { return loadPath; }
  /// The last step of its path.
  std::string_view FileName() const { return std::string_view(loadPath).substr(loadPath.rfind('/') + 1); }

  /// Lists the authored fields of a settings asset.
  virtual void Describe(Fields&) {}
  /// Takes a YAML document, with what it extends merged in and without its `type`. Override it to check more than
  /// types, or for a format that a list of fields cannot describe.
  virtual void Read(const Node& node);
  /// Takes the contents of a file that is not YAML; `file` is its name for errors.
  virtual void ReadFile(std::string /*contents*/, std::string_view /*file*/) {}

 private:
  friend class Catalogue;

  std::string loadPath;
};

}  // namespace engine
