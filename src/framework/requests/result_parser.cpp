/*
 * Opens the envelope of a reply and either takes out its "result" or fills an `HttpRequestResult`.
 * A text is parsed here, while an `HttpReply` gives up the document that was already read from it;
 * from there both take the same steps. A step that cannot go on throws `engine::ContentError`, and
 * the public methods turn that into a log line, a `failure` text or the record's `errorMessage`,
 * together with an empty or unsuccessful outcome.
 */
#include "framework/requests/result_parser.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/assets/values.h"
#include "framework/br_debug.h"

namespace Brimsel {
namespace {

using engine::Node;

Node CheckedEnvelope(Node envelope) {
  if (!envelope.IsMap()) envelope.Fail("the reply is not an object");
  return envelope;
}

Node ParseEnvelope(const std::string& response) { return CheckedEnvelope(engine::Json::Parse(response)); }

/// The document that the reply was read into, taken out of it.
Node TakeEnvelope(HttpReply& reply) {
  if (!reply.document) throw engine::ContentError("not JSON, or larger than a reply may make");
  // The exchange leaves the optional empty, which a plain move would not. A reply can therefore be
  // opened once: a second try throws just above and ends as a reply that is not JSON.
  return CheckedEnvelope(*std::exchange(reply.document, std::nullopt));
}

Node DictionaryIn(Node envelope) {
  // Throws when there is no "result", which the callers turn into an empty map, and makes the
  // pointer below sure to be non-null.
  envelope.Require("result");
  // Taken, not copied: the result of a configuration can be most of a reply of many megabytes.
  Node& result = *envelope.Find("result");
  return result.IsMap() ? std::move(result) : Node();
}

std::vector<Node> DictionaryListIn(const Node& envelope) {
  const Node& result = envelope.Require("result");
  // Stricter than `DictionaryIn`: a result of another kind counts as a failure here, so it is
  // logged and gives an empty list.
  if (!result.IsList()) result.Fail("expected a list");
  return ResultParser::DictionaryListOf(result);
}

// Kept apart from the logging, so that the `ParseDictionary` for any thread can hand the line back
// to its caller.
std::string FailureLine(const std::string& response, const std::exception& failure) {
  return fmt::format("Parse server result failed: response = {0}, error = {1}", ResultParser::WithoutToken(response),
                     failure.what());
}

void LogFailure(const std::string& response, const std::exception& failure) {
  // The line is passed as an argument and not as the format, because the braces of a JSON reply
  // would be taken for placeholders.
  BrDebug::LogErrorFormat(ResultParser::TAG, "{0}", FailureLine(response, failure));
}

const std::string& TextOrEmpty(const Node& value) {
  // A code written as 404 without quotes is refused, while "404" passes.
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

Node ResultParser::ParseDictionary(HttpReply& reply) {
  try {
    return DictionaryIn(TakeEnvelope(reply));
  } catch (const engine::ContentError& failure) {
    LogFailure(reply.body, failure);
    return Node(Node::Kind::Map);
  }
}

Node ResultParser::ParseDictionary(const std::string& response, std::optional<std::string>& failure) {
  try {
    return DictionaryIn(ParseEnvelope(response));
  } catch (const engine::ContentError& error) {
    failure = FailureLine(response, error);
    return Node(Node::Kind::Map);
  }
}

std::vector<Node> ResultParser::ParseDictionaryList(const std::string& response) {
  try {
    return DictionaryListIn(ParseEnvelope(response));
  } catch (const engine::ContentError& failure) {
    LogFailure(response, failure);
    return {};
  }
}

std::vector<Node> ResultParser::ParseDictionaryList(HttpReply& reply) {
  try {
    return DictionaryListIn(TakeEnvelope(reply));
  } catch (const engine::ContentError& failure) {
    LogFailure(reply.body, failure);
    return {};
  }
}

std::vector<Node> ResultParser::DictionaryListOf(const Node& result) {
  std::vector<Node> maps;
  if (!result.IsList()) return maps;
  // The null keeps the positions: a list of an object, a 5 and an object gives three nodes, the
  // second of them null.
  for (const Node& item : result.Items()) maps.push_back(item.IsMap() ? item : Node());
  return maps;
}

std::string ResultParser::WithoutToken(const std::string& response) {
  // Compared in place, for a reply can be many megabytes: a lower-case copy costs several times the search.
  constexpr std::string_view kToken = "token";
  // Matches either case of a letter, so "Token" and "accessToken" are found too. From
  // {"id":7,"Token":"x"} there remains {"id":7,"... and nothing after it.
  const auto isLetter = [](char given, char lower) { return given == lower || given == lower - ('a' - 'A'); };
  const auto token = std::search(response.begin(), response.end(), kToken.begin(), kToken.end(), isLetter);
  return token == response.end() ? response : std::string(response.begin(), token) + "...";
}

void ResultParser::Fill(HttpRequestResult& record, bool isSuccess, const std::string& result,
                        const std::string& error) {
  // The raw reply and the error are recorded whatever the outcome. A failed request stops after
  // them, with its envelope unread.
  record.requestResult = result;
  record.requestError = error;
  if (!isSuccess) return;
  try {
    Fill(record, ParseEnvelope(result));
  } catch (const engine::ContentError& failure) {
    // `isSuccess` still has its default here, since the last step that can throw in reading a
    // success comes before it is set.
    record.errorMessage = failure.what();
  }
}

void ResultParser::Fill(HttpRequestResult& record, bool isSuccess, HttpReply& reply, const std::string& error) {
  record.requestResult = reply.body;
  record.requestError = error;
  if (!isSuccess) return;
  try {
    // Only the document is taken; the body stays with the reply, and the record has its own copy.
    Fill(record, TakeEnvelope(reply));
  } catch (const engine::ContentError& failure) {
    record.errorMessage = failure.what();
  }
}

void ResultParser::Fill(HttpRequestResult& record, Node envelope) {
  const Node* timestamp = envelope.Find("timestamp");
  // All three keys must be there for the reply to count as an answer. With one missing, only
  // "error" is looked for, and a reply without that too leaves the record with neither a success
  // nor an error text.
  if (timestamp && envelope.Find("status") && envelope.Find("result")) {
    if (timestamp->GetKind() != Node::Kind::Plain) timestamp->Fail("expected a whole number");
    record.timestamp = engine::As<std::int64_t>(*timestamp);
    // The comparison is exact, so "OK" is no success. With any other status the timestamp is kept
    // and `result` stays null.
    record.isSuccess = TextOrEmpty(envelope.Require("status")) == "ok";
    if (record.isSuccess) record.result = std::move(*envelope.Find("result"));
  } else if (const Node* fault = envelope.Find("error")) {
    // Filled one by one: if "message" is missing, the code is already set, and the caller puts the
    // text of the exception in `errorMessage`.
    record.errorCode = TextOrEmpty(fault->Require("code"));
    record.errorMessage = TextOrEmpty(fault->Require("message"));
    record.errorDetails = TextOrEmpty(fault->Require("details"));
  }
}

}  // namespace Brimsel
