/*
 * Drives purchases through the store's own dialog and checks the events they post. SetUp lists a
 * product with the billing plugin and writes each event into `heard`, so the tests compare whole
 * histories, order included.
 */
#include "device/billing_plugin.h"
#include "device/plugins.h"
#include "game/services/service_test.h"
#include "services/purchases/iap_helper.h"
#include "services/purchases/on_iap_event.h"

namespace testing {
namespace {

using Brimsel::IapHelper;
using Brimsel::OnIapEvent;

class Store : public ServiceTest {
 protected:
  void SetUp() override {
    Start();
    IapHelper::Instance().Init("gems,", "hero,");
    engine::State<device::BillingPlugin>().List("gems", {"Pile of Gems", 1.99});
    Brimsel::EventCenter::RegisterEvent<OnIapEvent>(
        [this](const OnIapEvent& event) { heard.push_back(event.ToString()); });
  }

  void Buy(const std::string& productId, const std::string& button) {
    IapHelper::Instance().BuyProduct(productId);
    driver.Wait(0.5f);
    driver.Tap("Store/" + button);
    RunFrames(2);
  }

  std::vector<std::string> heard;
};

TEST_F(Store, CompletesOnlyWhatThePlayerAccepts) {
  Buy("gems", "Cancel");
  Buy("gems", "Accept");
  IapHelper::Instance().BuyProduct("unknown");
  RunFrames(1);
  // Three purchases post two events each: an attempt and its outcome. The price is 0 in the
  // attempt and 1.99 once completed, and the unknown product fails with no button tapped.
  EXPECT_THAT(heard,
              ElementsAre("ProductId=gems,Price=0,CurrencyCode=USD,State=Attempt,Error=", HasSubstr("Cancelled"),
                          HasSubstr("Attempt"), "ProductId=gems,Price=1.99,CurrencyCode=USD,State=Completed,Error=",
                          HasSubstr("Attempt"), HasSubstr("Failed")));
}

TEST_F(Store, RestoresOnlyWhatIsOwned) {
  IapHelper::Instance().Restore("hero");
  RunFrames(1);
  EXPECT_THAT(heard, IsEmpty());
  Buy("hero", "Accept");
  IapHelper::Instance().Restore("hero");
  // Only the last event is looked at, because the purchase before it has posted its own.
  EXPECT_THAT(heard.back(), HasSubstr("Restored"));
}

TEST_F(Store, AnUnreadableReplyOrAMissingStoreGrantsNothing) {
  for (const char* reply : {"", "{", "[]", R"({"SkuID":"gems","PriceLocalized":"free"})"}) {
    device::Plugins::SendMessage("OnTransactionComplete", reply);
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Invalid reply"))) << reply;
  }
  device::Plugins::Uninstall(device::BillingPlugin::PLUGIN_NAME);
  IapHelper::Instance().BuyProduct("gems");
  EXPECT_THAT(TakeErrors(), ElementsAre("> IapHelper: Buy product failed!"));
  // The one attempt belongs to the purchase after the uninstall, so none of the four replies
  // posted an event.
  EXPECT_THAT(heard, ElementsAre(HasSubstr("Attempt")));
}

}  // namespace
}  // namespace testing
