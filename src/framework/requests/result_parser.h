#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"
#include "framework/requests/http_request.h"

namespace Brimsel {

/// The outcome of a request whose reply comes in the publisher's envelope.
struct HttpRequestResult {
  /// For logs; it leaves out a token.
  std::string ToString() const;
  const char* SuccessText() const { return isSuccess ? "True" : "False"; }

  /// The request reached the service, and the service reported success.
  bool isSuccess = false;
  std::int64_t timestamp = 0;
  std::string errorCode;
  std::string errorMessage;
  std::string errorDetails;
  std::string requestResult;
  std::string requestError;
  /// The reply's "result", when it reports success: null when it does not.
  engine::Node result;
};

/// Reads the envelope in which the publisher's services answer. No reply makes it throw.
class ResultParser {
 public:
  static constexpr std::string_view TAG = "Server";

  /// The "result" object. A result of another kind gives a null, and a reply without one an empty map.
  static engine::Node ParseDictionary(const std::string& response);
  /// The same, taken out of the reply's document: the main thread reads no reply.
  static engine::Node ParseDictionary(HttpReply& reply);
  /// The same, for any thread: it logs nothing, and gives the line that it would have logged as `failure`.
  static engine::Node ParseDictionary(const std::string& response, std::optional<std::string>& failure);
  /// The items of the "result" list, with a null for each that is no object. Empty for a reply without such a list.
  static std::vector<engine::Node> ParseDictionaryList(const std::string& response);
  static std::vector<engine::Node> ParseDictionaryList(HttpReply& reply);
  /// The same, of a result that was read already; it logs nothing.
  static std::vector<engine::Node> DictionaryListOf(const engine::Node& result);

  template <std::derived_from<HttpRequestResult> T>
  static T ParseResult(bool isSuccess, const std::string& result, const std::string& error) {
    T record;
    Fill(record, isSuccess, result, error);
    return record;
  }
  /// A request's callback that hands `take` the reply as a `T`, its result taken out of the reply's document.
  template <class T, class Take>
  static auto Into(Take take) {
    return [take](bool isSuccess, HttpReply& reply, const std::string& error) {
      T record;
      Fill(record, isSuccess, reply, error);
      take(record);
    };
  }

  /// The reply as far as it may be logged. It ends where a token is first named, because a reply that does not parse
  /// gives no other way to tell where the token is.
  static std::string WithoutToken(const std::string& response);

 private:
  static void Fill(HttpRequestResult& record, bool isSuccess, const std::string& result, const std::string& error);
  static void Fill(HttpRequestResult& record, bool isSuccess, HttpReply& reply, const std::string& error);
  static void Fill(HttpRequestResult& record, engine::Node envelope);
};

}  // namespace Brimsel
