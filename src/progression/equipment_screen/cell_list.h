#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace Scripts {

/// Makes `cells` that many copies of the template under `root`, keeping those that it has: a bag can hold hundreds, and
/// every change to it shows them all anew.
template <class Cell>
void ResizeCells(std::vector<engine::Ref<Cell>>& cells, std::size_t count, const engine::Template& source,
                 engine::Object& root) {
  for (; cells.size() > count; cells.pop_back()) {
    cells.back()->Owner().SetActive(false);
    cells.back()->Owner().Destroy();
  }
  while (cells.size() < count) cells.push_back(engine::Instantiate(source, &root).Require<Cell>());
}

}  // namespace Scripts
