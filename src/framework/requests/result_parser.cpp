#include "framework/requests/result_parser.h"

#include "engine/assets/json.h"
#include "engine/assets/split.h"
#include "engine/assets/values.h"
#include "framework/br_debug.h"

namespace Brimsel {
namespace {

using engine::Node;

Node ParseEnvelope(const std::string& response) {
  Node envelope = engine::Json::Parse(response);
  if (!envelope.IsMap()) envelope.Fail("the reply is not an object");
  return envelope;
}

std::string FailureLine(const std::string& response, const std::exception& failure) {
  return fmt::format("Parse server result failed: response = {0}, error = {1}", ResultParser::WithoutToken(response),
                     failure.what());
}

void LogFailure(const std::string& response, const std::exception& failure) {
  BrDebug::LogErrorFormat(ResultParser::TAG, "{0}", FailureLine(response, failure));
}

const std::string& TextOrEmpty(const Node& value) {
  if (value.GetKind() == Node::Kind::Plain) value.Fail("expected a text");
  return value.Text();
}

}  // namespace

std::string HttpRequestResult::ToString() const {
  return fmt::format("isSuccess={0},requestResult={1},requestError={2},errorCode={3},errorMessage={4},errorDetails={5}",
                     SuccessText(), ResultParser::WithoutToken(requestResult), requestError, errorCode, errorMessage,
                     errorDetails);
}

Node ResultParser::ParseDictionary(const std::string& response) {
  std::optional<std::string> failure;
  Node result = ParseDictionary(response, failure);
  if (failure) BrDebug::LogErrorFormat(TAG, "{0}", *failure);
  return result;
}

Node ResultParser::ParseDictionary(const std::string& response, std::optional<std::string>& failure) {
  try {
    Node envelope = ParseEnvelope(response);
    envelope.Require("result");
    // Taken, not copied: the result of a configuration can be most of a reply of many megabytes.
    Node& result = *envelope.Find("result");
    return result.IsMap() ? std::move(result) : Node();
  } catch (const engine::ContentError& error) {
    failure = FailureLine(response, error);
    return Node(Node::Kind::Map);
  }
}

std::vector<Node> ResultParser::ParseDictionaryList(const std::string& response) {
  std::vector<Node> maps;
  try {
    const Node envelope = ParseEnvelope(response);
    const Node& result = envelope.Require("result");
    if (!result.IsList()) result.Fail("expected a list");
    for (const Node& item : result.Items()) maps.push_back(item.IsMap() ? item : Node());
  } catch (const engine::ContentError& failure) {
    LogFailure(response, failure);
  }
  return maps;
}

std::string ResultParser::WithoutToken(const std::string& response) {
  const std::size_t token = engine::ToLower(response).find("token");
  return token == std::string::npos ? response : response.substr(0, token) + "...";
}

void ResultParser::Fill(HttpRequestResult& record, bool isSuccess, const std::string& result,
                        const std::string& error) {
  record.requestResult = result;
  record.requestError = error;
  if (!isSuccess) return;
  try {
    const Node envelope = ParseEnvelope(result);
    const Node* timestamp = envelope.Find("timestamp");
    if (timestamp && envelope.Find("status") && envelope.Find("result")) {
      if (timestamp->GetKind() != Node::Kind::Plain) timestamp->Fail("expected a whole number");
      record.timestamp = engine::As<std::int64_t>(*timestamp);
      record.isSuccess = TextOrEmpty(envelope.Require("status")) == "ok";
    } else if (const Node* fault = envelope.Find("error")) {
      record.errorCode = TextOrEmpty(fault->Require("code"));
      record.errorMessage = TextOrEmpty(fault->Require("message"));
      record.errorDetails = TextOrEmpty(fault->Require("details"));
    }
  } catch (const engine::ContentError& failure) {
    record.errorMessage = failure.what();
  }
}

}  // namespace Brimsel
