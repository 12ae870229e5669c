/*
 * Builds a score from an asset node and renders it anew on each request.
 */
#include "engine/audio/sound.h"

#include "engine/assets/fields.h"
#include "engine/audio/score.h"

namespace engine {

std::vector<std::int16_t> Sound::Render() const { return score->Render(); }

void Sound::Read(const Node& node) { score = std::make_shared<const Score>(As<Score>(node)); }

}  // namespace engine
