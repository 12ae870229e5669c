/*
 * Reads a settings asset by matching the node's entries to the fields that its `Describe` lists.
 */
#include "engine/assets/asset.h"

#include "engine/assets/fields.h"

namespace engine {

void Asset::Read(const Node& node) { ReadRecord(*this, node, {}); }

}  // namespace engine
