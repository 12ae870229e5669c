#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/type_name.h"
#include "engine/scene/object.h"
#include "framework/event_center.h"
#include "framework/singleton.h"

namespace Scripts {

class TutorialStepBase;

/// A chain of the menu tutorials was followed to its end.
struct GameplayTutorialComplete : Brimsel::IEvent {};

/// Leads the player through four features of the menu, once each and one at a time. A tutorial is a chain of steps,
/// which are objects of the interface; the top bar decides when one may start.
class TutorialManager : public Brimsel::Singleton<TutorialManager> {
 public:
  enum class Category { UpgradeWeapon, WorldChestReward, ShopFreeChest, TalentUpgrade, None };

  /// Collects the steps below the root, unless those of a living root are known.
  void CheckAndFindAllStep(engine::Object& root);

  bool IsInTutorial() const { return bool(currentStep); }
  Category CurrentCategory() const { return currentCategory; }
  TutorialStepBase* CurrentStep() const;
  bool IsTutorialFinished(Category category) const;
  bool IsRunningTutorial(Category category) const;

  /// Starts the chain unless it is finished or another is running.
  void CheckToStartTutorial(Category category);
  void StartTutorial(Category category);
  TutorialStepBase* GetFirstStep(Category category) const;

  /// A step that cannot be found ends the chain unfinished.
  template <class Step>
  void ChangeStep() {
    EndStep();
    BeginStep(GetNextStep(engine::TypeName<Step>(), rootObject->GetInChildren<Step>(engine::Inactive::Include)));
  }
  void CompleteCurrentTutorial();

 private:
  void Initialize() override;
  /// The current chain's step whose object has that name, or else the fallback.
  TutorialStepBase* GetNextStep(std::string_view name, TutorialStepBase* fallback) const;
  void BeginStep(TutorialStepBase* step);
  void EndStep();

  Category currentCategory = Category::None;
  engine::Ref<TutorialStepBase> currentStep;
  engine::Ref<engine::Object> rootObject;
  std::vector<engine::Ref<TutorialStepBase>> stepBaseList;
  std::map<int, bool> isTutorialFinished;
};

}  // namespace Scripts
