#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Palvanteer {

/// An authored series: a number for each level.
class BaseProgression : public engine::Asset {
 public:
  virtual float Evaluate(int termIndex) const = 0;
  /// The step from one term to the next, for display.
  virtual std::string ProgressString() const = 0;
};

class SimpleProgression : public BaseProgression {
 public:
  float BaseValue() const { return baseValue; }

  void Describe(engine::Fields& fields) override;

 private:
  float baseValue = 0;
};

class ArithmeticProgression : public SimpleProgression {
 public:
  float Evaluate(int termIndex) const override;
  std::string ProgressString() const override;

  void Describe(engine::Fields& fields) override;

 private:
  float difference = 0;
};

class GeometricProgression : public SimpleProgression {
 public:
  float Evaluate(int termIndex) const override;
  std::string ProgressString() const override;

  void Describe(engine::Fields& fields) override;

 private:
  float ratio = 1;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::ArithmeticProgression;
using Palvanteer::BaseProgression;
using Palvanteer::GeometricProgression;
}  // namespace Scripts
