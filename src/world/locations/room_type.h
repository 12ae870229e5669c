#pragma once

namespace Scripts {

/// `Default` is the entry room of a run.
enum class RoomType { Default, SimpleLevel, BonusLevel, BossLevel };

}  // namespace Scripts
