#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// Writes the account's level, as the player counts it, and fills a bar with the way to the next.
void ShowAccountLevel(engine::Text& level, engine::Image& bar);

}  // namespace Scripts
