/*
 * Runs the menu tutorials one chain at a time and remembers in the save which chains are finished.
 * Starting a category picks its first step among those gathered from the interface, and steps then
 * move the chain on through ChangeStep until the last calls CompleteCurrentTutorial. Whether a
 * tutorial runs is judged by currentStep alone, so CheckAndFindAllStep has to gather the steps
 * before a start can succeed.
 */
#include "screens/tutorials/tutorial_manager.h"

#include "engine/assets/values.h"
#include "framework/br_debug.h"
#include "framework/save/save_data_helper.h"
#include "screens/tutorials/tutorial_step_base.h"

namespace Scripts {
namespace {

using Brimsel::BrDebug;
using Brimsel::SaveDataHelper;

constexpr char kFinishedKey[] = "TutorialFinishedState";

std::string NameOf(TutorialManager::Category category) { return std::string(engine::EnumName(category)); }

}  // namespace

void TutorialManager::Initialize() {
  isTutorialFinished = SaveDataHelper::Instance().GetDictionary<int, bool>(kFinishedKey, {});
}

void TutorialManager::CheckAndFindAllStep(engine::Object& root) {
  if (rootObject) return;
  rootObject = root;
  const auto steps = root.GetAllInChildren<TutorialStepBase>(engine::Inactive::Include);
  stepBaseList.assign(steps.begin(), steps.end());
}

TutorialStepBase* TutorialManager::CurrentStep() const { return currentStep.Get(); }

bool TutorialManager::IsTutorialFinished(Category category) const {
  const auto entry = isTutorialFinished.find(int(category));
  // A flag in memory counts only while the save still holds the key, so a tutorial can run again
  // once the key is gone.
  return entry != isTutorialFinished.end() && entry->second && SaveDataHelper::Instance().HasKey(kFinishedKey);
}

bool TutorialManager::IsRunningTutorial(Category category) const {
  return IsInTutorial() && currentCategory == category && !IsTutorialFinished(category);
}

void TutorialManager::CheckToStartTutorial(Category category) {
  if (!IsTutorialFinished(category) && !IsInTutorial()) StartTutorial(category);
}

void TutorialManager::StartTutorial(Category category) {
  if (IsInTutorial()) {
    BrDebug::LogWarning("StartTutorial: Already in tutorial!");
    return;
  }
  try {
    // Set before the step begins, so IsRunningTutorial already answers for this category if
    // OnBegin asks.
    currentCategory = category;
    BeginStep(GetFirstStep(category));
  } catch (const std::exception& failure) {
    BrDebug::LogError(std::string("StartTutorial: ") + failure.what());
  }
}

TutorialStepBase* TutorialManager::GetFirstStep(Category category) const {
  for (const auto& step : stepBaseList) {
    if (step->Category() == category && step->IsCategoryFirstStep()) return step.Get();
  }
  BrDebug::LogError("TutorialManager.GetFirstStep: can't find the category=" + NameOf(category));
  return nullptr;
}

TutorialStepBase* TutorialManager::GetNextStep(std::string_view name, TutorialStepBase* fallback) const {
  for (const auto& step : stepBaseList) {
    if (step->Category() == currentCategory && step->Owner().Name() == name) return step.Get();
  }
  // A missing name match is an error only without a fallback, which ChangeStep finds by the step's
  // type.
  if (!fallback) {
    BrDebug::LogError("TutorialManager.GetNextStep: can't find step data! current category=" + NameOf(currentCategory));
  }
  return fallback;
}

void TutorialManager::BeginStep(TutorialStepBase* step) {
  // The step becomes current before OnBegin shows it, since steps ignore clicks and panels until
  // they are current. A null step leaves no tutorial running.
  currentStep = step;
  if (step) step->OnBegin();
}

// Keeps currentCategory, because ChangeStep calls this just before GetNextStep searches within
// that category.
void TutorialManager::EndStep() {
  if (currentStep) currentStep->OnEnd();
  currentStep = nullptr;
}

void TutorialManager::CompleteCurrentTutorial() {
  isTutorialFinished[int(currentCategory)] = true;
  SaveDataHelper::Instance().SetDictionary(kFinishedKey, isTutorialFinished);
  EndStep();
  currentCategory = Category::None;
  // Posted last, so listeners find the chain saved as finished and none running, and may start
  // another.
  Brimsel::EventCenter::PostEvent<GameplayTutorialComplete>();
}

}  // namespace Scripts
