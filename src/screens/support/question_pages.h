#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace Scripts {

/// The page of one answer.
class Question : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Back() { Owner().SetActive(false); }
};

/// The page of a category, with a button for each of its questions.
class QuestionCategoryPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Back() { Owner().SetActive(false); }

  // Paired by index.
  std::vector<engine::Ref<engine::Button>> questionButtons;
  std::vector<engine::Ref<Question>> questionPanels;
};

/// The first page, with a button for each category. It is the root of the copy that the installer makes, and the
/// other pages lie over it.
class QuestionPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  /// Closes the installer and discards this copy.
  void CloseQuestions();

  // Paired by index.
  std::vector<engine::Ref<engine::Button>> questionCategoryButtons;
  std::vector<engine::Ref<QuestionCategoryPanel>> questionCategoryPanels;
};

}  // namespace Scripts
