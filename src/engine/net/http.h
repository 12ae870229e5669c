#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/node.h"
#include "engine/scene/listener.h"

namespace engine {

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Says what went wrong: the transport, the time limit or an error status. Empty on success.
  std::string error;
  /// The body read as JSON (`Json::TryParse`), or none when it is not or was read otherwise: read on a thread of its
  /// own, so that no frame waits on the parse of a large reply.
  std::optional<Node> document;
};

/// Requests over HTTP and HTTPS. None blocks a frame; each is answered once, on the main thread, in a later frame than
/// the one in which its body came, once that has been read: as JSON, or by the request's own reader.
class Http {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  /// May take the body and the document.
  using Answer = Listener<HttpResponse&>;
  /// Reads a response on the thread of its own, before its answer: it may touch nothing but the response and what it
  /// holds itself.
  using Reader = std::function<void(HttpResponse&)>;

  static constexpr float kDefaultTimeOut = 30;

  static void Get(const std::string& address, Answer answer, float timeOutSeconds = kDefaultTimeOut);
  /// Sends the fields URL-encoded, in their order.
  static void Post(const std::string& address, const Form& form, Answer answer, float timeOutSeconds = kDefaultTimeOut,
                   Reader read = ReadJson);
  /// Reads the body as JSON into `document`: the reader of every response that is not given another.
  static void ReadJson(HttpResponse& response);
  /// The requests not answered yet, those whose body is being read included.
  static int PendingCount();

  /// Percent-encodes every byte but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  /// Undoes percent-encoding, and reads "+" as a blank.
  static std::string Unescape(std::string_view text);

  /// The application's step.
  static void Poll();
};

}  // namespace engine
