/*
 * Passes requests for content on to the one `Catalogue` in the shared state, which does the
 * finding, reading and keeping. The typed templates in the header rest on these untyped functions.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/scene/state.h"

namespace engine {

Asset* Assets::FindAny(std::string_view path) { return State<Catalogue>().Load(path); }

// Goes on after a `ContentError`, so one call gathers the problems of many files. A fault in a
// shared base turns up again for files that extend it, so equal messages are kept once.
std::vector<std::string> Assets::Validate() {
  Catalogue& catalogue = State<Catalogue>();
  std::vector<std::string> problems;
  for (const std::string& path : catalogue.PathsUnder({})) {
    try {
      if (!catalogue.IsAbstract(path)) catalogue.Load(path);
    } catch (const ContentError& error) {
      if (std::ranges::find(problems, error.what()) == problems.end()) problems.emplace_back(error.what());
    }
  }
  return problems;
}

void Assets::AddFolder(const std::string& folder) { State<Catalogue>().AddFolder(folder); }

void Assets::AddFile(std::string_view file, std::string contents) {
  State<Catalogue>().AddInMemory(file, std::move(contents));
}

std::vector<std::string> Assets::List(std::string_view folder, bool (*fits)(const Asset&)) {
  Catalogue& catalogue = State<Catalogue>();
  std::vector<std::string> paths = catalogue.PathsUnder(folder);
  // Tests the class on a blank asset, so listing a folder does not load the assets in it. Abstract
  // files are ruled out before a blank is made.
  std::erase_if(paths, [&](const std::string& path) {
    return catalogue.IsAbstract(path) || !fits(*catalogue.CreateBlank(path));
  });
  return paths;
}

void Assets::ThrowMissing(std::string_view path, std::string_view typeName) {
  throw ContentError(fmt::format("there is no {} '{}'", typeName, path));
}

}  // namespace engine
