#pragma once

#include "engine/storage/save_file.h"
#include "framework/save/save_data_helper.h"
#include "screens/tutorials/tutorial_manager.h"

namespace playtest {

/// Stores that the first run and every tutorial of the menus are over. It must come before the launch starts.
inline void SkipTutorials() {
  std::map<int, bool> finished;
  for (int category = 0; category < int(Scripts::TutorialManager::Category::None); ++category)
    finished[category] = true;
  Brimsel::SaveDataHelper::Instance().SetDictionary("TutorialFinishedState", finished);
  engine::SaveFile::Save("ITP", true);
}

}  // namespace playtest
