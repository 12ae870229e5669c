/*
 * Loads the review settings into state that the static methods share, and opens the store link
 * found there on request. `Initialize` has to run before `RequestStoreReviewFromLink`, which
 * dereferences the loaded settings without asking whether they are there.
 */
#include "core/store_review/store_review_manager.h"

#include "device/address_opener.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/scene/state.h"

namespace Palvanteer {
namespace {

struct StoreReviewState {
  engine::Ref<StoreReviewSettings> settings;
};
StoreReviewState& Self() { return engine::State<StoreReviewState>(); }

}  // namespace

void StoreReviewSettings::Describe(engine::Fields& fields) {
  fields("minIntervalInHoursBetweenRequests", minIntervalInHoursBetweenRequests);
  fields("appStoreLink", appStoreLink);
}

void StoreReviewManager::Initialize() {
  Self().settings = engine::Assets::Load<StoreReviewSettings>("Store Review System/Settings");
}

void StoreReviewManager::RequestStoreReviewFromLink() { device::AddressOpener::Open(Self().settings->appStoreLink); }

}  // namespace Palvanteer
