#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/listener.h"

namespace engine {

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Says what went wrong: the transport, the time limit or an error status. Empty on success.
  std::string error;
};

/// Requests over HTTP and HTTPS. None blocks a frame; each is answered once, on the main thread, in a later frame.
class Http {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;
  using Answer = Listener<const HttpResponse&>;

  static constexpr float kDefaultTimeOut = 30;

  static void Get(const std::string& address, Answer answer, float timeOutSeconds = kDefaultTimeOut);
  /// Sends the fields URL-encoded, in their order.
  static void Post(const std::string& address, const Form& form, Answer answer, float timeOutSeconds = kDefaultTimeOut);
  static int PendingCount();

  /// Percent-encodes every byte but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  /// Undoes percent-encoding, and reads "+" as a blank.
  static std::string Unescape(std::string_view text);

  /// The application's step.
  static void Poll();
};

}  // namespace engine
