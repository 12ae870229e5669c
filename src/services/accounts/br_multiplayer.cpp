/*
 * Fetches the shared data of a chosen account and uploads large data for the account that is
 * logged in. Nothing is kept between calls: the id and token come in as arguments, Session puts
 * them into the parameters, and the reply goes to the callback, in the case of a fetch after
 * DataOf has picked the payload out of it.
 */
#include "services/accounts/br_multiplayer.h"

#include <fmt/core.h>

#include "framework/global_context.h"
#include "framework/requests/http_request.h"

namespace Brimsel {
namespace {

HttpRequest::Parameters Session(const std::string& brUserId, const std::string& authToken) {
  return {
      {"appName", GlobalContext::AppName()}, {"brUserId", brUserId}, {"authToken", authToken}, {"type", "p:saveData"}};
}

// A missing member and one that is not scalar both give an empty string, so callers need no checks
// of their own.
std::string TextOf(const engine::Node& object, std::string_view key) {
  const engine::Node* member = object.Find(key);
  return member && member->IsScalar() ? member->Text() : "";
}

// Only the first object of the reply counts, and its "api" member tells which other member holds
// the data. With "api" as "largedata", the text of "userDataS3" is returned; an empty list or
// another "api" gives an empty string.
std::string DataOf(const engine::Node& result) {
  const std::vector<engine::Node> objects = ResultParser::DictionaryListOf(result);
  const std::string api = objects.empty() ? "" : TextOf(objects.front(), "api");
  if (api == BrMultiplayer::SMALL_DATA) return TextOf(objects.front(), "userData");
  if (api == BrMultiplayer::LARGE_DATA) return TextOf(objects.front(), "userDataS3");
  return {};
}

}  // namespace

std::string BrMultiplayer::GetUserShareDataResult::ToString() const {
  return fmt::format("isSuccess={0},data={1},errorMessage={2}", SuccessText(), data, errorMessage);
}

void BrMultiplayer::GetUserShareData(const std::string& brUserId, const std::string& authToken,
                                     const std::string& getDataForbrUserId, bool isFriends,
                                     engine::Listener<const GetUserShareDataResult&> callback) {
  HttpRequest::Parameters parameters = Session(brUserId, authToken);
  parameters.insert(parameters.end(),
                    {{"getDataForbrUserId", getDataForbrUserId}, {"isFriends", isFriends ? "1" : "0"}});
  const auto answer = [callback](GetUserShareDataResult& record) {
    // After a failure data stays empty, so isSuccess is needed to tell that from an account
    // without data.
    if (record.isSuccess) record.data = DataOf(record.result);
    callback(record);
  };
  HttpRequest::RequestPlatform("/brimselMultiplayer/getUserShareData.php", parameters,
                               ResultParser::Into<GetUserShareDataResult>(answer));
}

void BrMultiplayer::UpdateUserShareDataLarge(const std::string& brUserId, const std::string& authToken,
                                             const std::string& userDataS3,
                                             engine::Listener<const HttpRequestResult&> callback) {
  HttpRequest::Parameters parameters = Session(brUserId, authToken);
  parameters.emplace_back("userDataS3", userDataS3);
  HttpRequest::RequestPlatform("/brimselMultiplayer/updateUserShareDataLarge.php", parameters,
                               ResultParser::Into<HttpRequestResult>(callback));
}

}  // namespace Brimsel
