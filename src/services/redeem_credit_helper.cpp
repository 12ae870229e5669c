/*
 * Asks the server for the credits of this app and device and reports the usable ones.
 * GetRedeemCredit stores the callback and sends the request; OnRedeemFinished takes the callback
 * out again, parses the reply into a list and passes each entry to Redeem, which filters it. A
 * failed request or an unreadable reply ends in a callback with an empty type and amount 0.
 */
#include "services/redeem_credit_helper.h"

#include "engine/assets/split.h"
#include "framework/alert_view_helper.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/parse_api.h"
#include "framework/privacy_helper.h"
#include "framework/requests/http_request.h"
#include "framework/requests/result_parser.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "RedeemCredit";

void Redeem(const engine::Node& credit, const RedeemCreditHelper::OnRedeemCreditCallback& callback) {
  const auto text = [&](std::string_view key) { return ParseApi::ParseObject<std::string>(credit.Require(key)); };
  // Credits for another app or device, and those whose claimed is not "0", are skipped without a
  // callback.
  if (text("appName") != GlobalContext::AppName() || text("uid") != ApplicationInfo::Udid() || text("claimed") != "0")
    return;

  const std::string type = text("type");
  const int amount = ParseApi::ParseObject<int>(text("amount"));
  const std::string metaData = text("metaData");
  // The case is ignored, so "OptOut" matches too. Such a credit still reaches the callback below.
  if (engine::ToLower(type) == "optout") {
    PrivacyHelper::Instance().SetIsOptOut(true);
    AlertViewHelper::Instance().ShowAlertView("Thank you!", "You are now opted out!", "OK", {});
  }
  callback(type, amount, metaData);
}

}  // namespace

void RedeemCreditHelper::GetRedeemCredit(OnRedeemCreditCallback callback) {
  onRedeemCreditCallback = std::move(callback);
  HttpRequest::RequestPlatform("/brimselPlatform2/redeemCredits.php",
                               {{"appName", GlobalContext::AppName()}, {"uid", ApplicationInfo::Udid()}},
                               {this, &RedeemCreditHelper::OnRedeemFinished});
}

void RedeemCreditHelper::OnRedeemFinished(bool isSuccess, HttpReply& reply, const std::string& error) {
  // Emptied before the callback runs, so one that starts a new request does not have its new
  // callback wiped here.
  const OnRedeemCreditCallback callback = std::exchange(onRedeemCreditCallback, {});
  const std::string logged = ResultParser::WithoutToken(reply);
  if (!isSuccess) {
    BrDebug::LogErrorFormat(TAG, "Redeem credit failed: result = {0}, error = {1}", logged, error);
    return callback("", 0, "");
  }
  try {
    // If the third credit cannot be read, the first two have already been reported, and the empty
    // one follows them.
    for (const engine::Node& credit : ResultParser::ParseDictionaryList(reply)) Redeem(credit, callback);
  } catch (const std::runtime_error& failure) {
    BrDebug::LogErrorFormat(TAG, "Parse redeem credit failed: result = {0}, error = {1}", logged, failure.what());
    callback("", 0, "");
  }
}

}  // namespace Brimsel
