/*
 * Computes the terms of authored number series, and a short text for the step between terms. Terms
 * count from 0, so term 0 is the base value itself.
 */
#include "core/math/progressions.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"

namespace Palvanteer {

void SimpleProgression::Describe(engine::Fields& fields) { fields.Required("baseValue", baseValue); }

void ArithmeticProgression::Describe(engine::Fields& fields) {
  SimpleProgression::Describe(fields);
  fields.Required("difference", difference);
}

// A base of 10 with a difference of 3 gives 16 for term 2.
float ArithmeticProgression::Evaluate(int termIndex) const { return BaseValue() + difference * float(termIndex); }

std::string ArithmeticProgression::ProgressString() const { return engine::ToText(difference); }

void GeometricProgression::Describe(engine::Fields& fields) {
  SimpleProgression::Describe(fields);
  fields.Required("ratio", ratio);
}

float GeometricProgression::Evaluate(int termIndex) const { return BaseValue() * std::pow(ratio, float(termIndex)); }

// Shown as growth over the previous term: a ratio of 1.5 reads "50%", and one below 1 reads as
// negative.
std::string GeometricProgression::ProgressString() const { return engine::ToText((ratio - 1) * 100, "0.##") + "%"; }

}  // namespace Palvanteer
