#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "hero/drops/drop_object.h"

namespace Scripts {

/// A piece of equipment, shown by its icon.
class WeaponDropObject : public DropObject {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void ShowItem(const ItemReviewData& weapon) override;
  void Announce(const ItemReviewData& weapon) const override;
};

/// A scroll, shown by its kind.
class ScrollDropObject : public DropObject {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void ShowItem(const ItemReviewData& weapon) override;
  void Announce(const ItemReviewData& weapon) const override;

  /// By `MaterialType`.
  std::vector<engine::Ref<engine::Sprite>> scrollSprites;
};

/// A boss's crystal.
class BadgesDropObject : public DropObject {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Announce(const ItemReviewData& weapon) const override;
};

}  // namespace Scripts
