/*
 * Sends the requests that create, log in and delete a device's account, and keeps the id, token
 * and name in the singleton for others to read. A reply to creation or login first updates the
 * record and the members and then reaches the caller's callback; deletion does it the other way
 * round. A non-empty token is what counts as logged in, and only a login sets one.
 */
#include "services/accounts/br_authentication.h"

#include <fmt/core.h>

#include "framework/global_context.h"
#include "framework/parse_api.h"
#include "framework/requests/http_request.h"

namespace Brimsel {
namespace {

HttpRequest::Parameters Credentials(const std::string& udid) {
  return {{"appName", GlobalContext::AppName()},
          {"udid", udid},
          {"password", GlobalContext::Environment().AccountPassword()}};
}

}  // namespace

std::string BrAuthentication::CreateWithUdidResult::ToString() const {
  return fmt::format("isSuccess={0},brUserId={1},errorMessage={2}", SuccessText(), brUserId, errorMessage);
}

// authToken is absent from this text because the token must never be logged; keep it out when
// adding members.
std::string BrAuthentication::LoginWithUdidResult::ToString() const {
  return fmt::format("isSuccess={0},brUserId={1},expire={2},name={3},userGlobalData={4}", SuccessText(), brUserId,
                     expire, name, userGlobalData);
}

void BrAuthentication::CreateWithUdid(const std::string& udid, const std::string& name,
                                      const std::string& userGlobalData,
                                      engine::Listener<const CreateWithUdidResult&> callback) {
  HttpRequest::Parameters parameters = Credentials(udid);
  parameters.insert(parameters.end(), {{"name", name}, {"userGlobalData", userGlobalData}});
  const auto answer = [this, callback](CreateWithUdidResult& record) {
    const engine::Node* id = record.result.IsMap() ? record.result.Find("brUserId") : nullptr;
    // Stores the id without a token, so creating an account does not log in.
    if (id && id->IsScalar()) brUserId = record.brUserId = id->Text();
    callback(record);
  };
  HttpRequest::RequestPlatform("/brimselAuthentication/createWithUdid.php", parameters,
                               ResultParser::Into<CreateWithUdidResult>(answer));
}

void BrAuthentication::LoginWithUdid(const std::string& udid, engine::Listener<const LoginWithUdidResult&> callback) {
  const auto answer = [this, callback](LoginWithUdidResult& record) {
    // Runs before the callback because it may still turn the record into a failure.
    if (record.isSuccess) TakeLogin(record);
    callback(record);
  };
  HttpRequest::RequestPlatform("/brimselAuthentication/loginWithUdid.php", Credentials(udid),
                               ResultParser::Into<LoginWithUdidResult>(answer));
}

void BrAuthentication::DeleteWithUdid(const std::string& udid, engine::Listener<const HttpRequestResult&> callback) {
  const auto answer = [this, callback](const HttpRequestResult& record) {
    callback(record);
    // Cleared last, so the callback can still read the account being deleted. The empty token
    // makes IsLogin() false.
    brUserId = authToken = userName = "";
  };
  HttpRequest::RequestPlatform("/brimselAuthentication/deleteWithUdid.php", Credentials(udid),
                               ResultParser::Into<HttpRequestResult>(answer));
}

void BrAuthentication::TakeLogin(LoginWithUdidResult& record) {
  const engine::Node& result = record.result;
  if (!result.IsMap() || !result.Find("brUserId")) return;
  // Everything is read into the record before the members are touched. If "token" were missing,
  // the record would already hold the id, expiry, name and data, yet the members would keep their
  // old values and the callback would get a failure with the exception's text.
  try {
    record.brUserId = result.Require("brUserId").Text();
    record.expire = ParseApi::ParseObject<std::int64_t>(result.Require("expire"));
    record.name = result.Require("name").Text();
    record.userGlobalData = result.Require("userGlobalData").Text();
    record.authToken = result.Require("token").Text();
  } catch (const std::runtime_error& failure) {
    record.isSuccess = false;
    record.errorMessage = failure.what();
    return;
  }
  brUserId = record.brUserId;
  authToken = record.authToken;
  userName = record.name;
}

}  // namespace Brimsel
