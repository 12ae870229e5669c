/*
 * Signs form fields and posts them to a service. Both kinds of request end in `Send`, which adds
 * the public key, has the platform bridge hash the fields as JSON, adds that hash and posts the
 * form with the time limit from the shared state. Requests to the platform server first pass
 * through `SendToPlatform`, which takes the address and the keys from the environment. A reply
 * goes through the request's reader and then to its callback as an `HttpReply`.
 */
#include "framework/requests/http_request.h"

#include "engine/assets/json.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/requests/platform_helper.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "HttpRequest";
constexpr int kSigningAttempts = 3;

struct HttpRequestState {
  float timeOut = HttpRequest::REQUEST_TIME_OUT;
};

std::string Sign(const HttpRequest::Parameters& parameters, const PlatformData& platform) {
  const std::string json = engine::Json::WriteObject(parameters);
  const std::string privateKey = platform.privateKey1 + platform.privateKey2 + platform.privateKey3;
  std::string hash;
  // An empty hash means that the signer failed, so it is asked up to three times; after that the
  // empty text tells `Send` to drop the request. A missing bridge is no such failure:
  // `PlatformBridge` throws, and the exception leaves `Send`.
  for (int attempt = 0; attempt < kSigningAttempts && hash.empty(); ++attempt) {
    PlatformHelper::Instance().PlatformBridge().GetHash(json, privateKey, hash);
  }
  return hash;
}

/// What goes on the wire: the fields that have a value.
engine::Http::Form FormOf(const HttpRequest::Parameters& parameters) {
  engine::Http::Form form;
  for (const auto& [name, value] : parameters) {
    // An empty text is a value too and is sent; only an absent one is skipped.
    if (value) form.emplace_back(name, *value);
  }
  return form;
}

}  // namespace

void HttpRequest::Request(const std::string& api, Parameters parameters, const PlatformData& platform,
                          HttpResponseCallback callback) {
  Send(api, std::move(parameters), platform, {engine::Http::ReadJson, std::move(callback)});
}

void HttpRequest::RequestPlatform(std::string_view path, Parameters parameters, HttpResponseCallback callback) {
  SendToPlatform(path, std::move(parameters), {engine::Http::ReadJson, std::move(callback)});
}

void HttpRequest::Send(const std::string& api, Parameters parameters, const PlatformData& platform, Reading reading) {
  // `AddressOn` gives an empty address for a server that has none, so such a request ends here
  // without a log line.
  if (api.empty()) return;
  // Added before signing, so that the hash covers it. The hash itself can only follow afterwards,
  // and the order of the fields must not change in between.
  parameters.emplace_back("publicKey", platform.publicKey);
  const std::string hash = Sign(parameters, platform);
  if (hash.empty()) return BrDebug::LogError(TAG, "Empty hash");
  parameters.emplace_back("hash", hash);
  // Checked before `Root()` is used below, which throws when there is no root.
  if (!GlobalContext::IsReady()) return BrDebug::LogError(TAG, "GlobalContext is not initialized yet");

  const auto answer = [callback = std::move(reading.callback)](engine::HttpResponse& response) {
    // Success means that no error was reported. Otherwise status 404 with the error "Not Found"
    // reaches the callback as "404:Not Found".
    const bool isSuccess = response.error.empty();
    HttpReply reply{std::move(response.body), std::move(response.document)};
    callback(isSuccess, reply, isSuccess ? "" : fmt::format("{}:{}", response.status, response.error));
  };
  engine::Http::Post(api, FormOf(parameters), {&GlobalContext::Root(), answer},
                     engine::State<HttpRequestState>().timeOut, std::move(reading.read));
}

void HttpRequest::SendToPlatform(std::string_view path, Parameters parameters, Reading reading) {
  const EnvironmentVariables& environment = GlobalContext::Environment();
  Send(AddressOn(environment.Addresses().platformServer, path), std::move(parameters), environment.CurrentPlatform(),
       std::move(reading));
}

std::string HttpRequest::AddressOn(const std::string& server, std::string_view path) {
  return server.empty() ? server : server + std::string(path);
}

std::string HttpRequest::GetFullUrl(const std::string& api, const Parameters& parameters) {
  std::string url = api + "?";
  // Each field ends in "&", the last one too, and one without a value stays as an empty text: "a"
  // with x=1 and an absent y gives "a?x=1&y=&".
  for (const auto& [name, value] : parameters) url += fmt::format("{}={}&", name, value.value_or(""));
  return url;
}

void HttpRequest::SetTimeOut(float seconds) { engine::State<HttpRequestState>().timeOut = seconds; }

}  // namespace Brimsel
