/*
 * Keeps the choice in the preferences and stores it before posting the event, so that a listener
 * which asks `IsOptOut` gets the new answer.
 */
#include "framework/privacy_helper.h"

#include "engine/storage/preferences.h"
#include "framework/framework_events.h"
#include "framework/save/save_keys.h"

namespace Brimsel {

bool PrivacyHelper::IsOptOut() const { return engine::Preferences::GetInt(SaveKeys::IS_OPT_OUT) != 0; }

void PrivacyHelper::SetIsOptOut(bool isOptOut) {
  engine::Preferences::SetInt(SaveKeys::IS_OPT_OUT, isOptOut);
  if (isOptOut) EventCenter::PostEvent<OnOptOutEvent>();
}

}  // namespace Brimsel
