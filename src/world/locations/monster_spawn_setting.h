#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace Scripts {

/// A monster, with the number by which the waves name it.
struct MonsterDataCell {
  std::string Name;
  int MonsterIndex = 0;
  engine::Ref<engine::Template> MonsterTemplate;

  void Describe(engine::Fields& fields);
};

/// Every monster and boss that a wave can hold.
class MonsterSpawnSetting : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  const std::vector<MonsterDataCell>& AllMonsterSettingList() const { return allMonsterList; }

 private:
  std::vector<MonsterDataCell> allMonsterList;
};

}  // namespace Scripts
