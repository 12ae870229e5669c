#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/http.h"

namespace Brimsel {

struct PlatformData;

/// A reply as its callback gets it: the body, and the body as JSON, which was read on a thread of its own so that no
/// frame waits on a large reply. Where a text is wanted it is the body; a parser of the envelope takes the document.
struct HttpReply {
  operator const std::string&() const { return body; }

  std::string body;
  /// None when the body is no JSON, or more than a reader makes, or was read as a text.
  std::optional<engine::Node> document;
};

/// A reply in a text format, as its callback gets it: the body, and what the request's reader made of the body. That
/// was read on the thread that reads replies, as a document is, so that no frame waits on a large reply.
template <class T>
struct TextReply : HttpReply {
  /// What the reader made, or the exception with which it stopped, thrown again. A request that failed was not read,
  /// and gives a `T{}`.
  T& Read() {
    if (failure) std::rethrow_exception(failure);
    return made;
  }

  T made{};
  std::exception_ptr failure;
};

/// Signed form posts to the publisher's services.
class HttpRequest {
 public:
  /// The fields, in the order in which they are signed and sent. A field without a value is signed as null and left
  /// out of the form: a service finds it missing, and so signs it as null too, where an empty text would be "".
  using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;
  /// Gets whether it succeeded, the reply, and the error as "<status>:<message>". A callback that takes the reply as
  /// a text gets its body.
  using HttpResponseCallback = engine::Listener<bool, HttpReply&, const std::string&>;
  /// The same, for a reply in a text format.
  template <class T>
  using TextCallback = engine::Listener<bool, TextReply<T>&, const std::string&>;

  static constexpr int REQUEST_TIME_OUT = 30;

  /// Appends "publicKey" and "hash" to the fields and sends them. The callback runs once, in a later frame. It never
  /// runs for a request that is dropped: one without an address, without a signature, or before the root is ready.
  static void Request(const std::string& api, Parameters parameters, const PlatformData& platform,
                      HttpResponseCallback callback);
  /// The same, for a reply in a text format, which `read` makes of its body what the callback gets. It runs on the
  /// thread that reads replies, and only for a request that succeeded; it may touch nothing of the game.
  template <class Read>
  static void Request(const std::string& api, Parameters parameters, const PlatformData& platform, Read read,
                      TextCallback<std::invoke_result_t<Read&, const std::string&>> callback) {
    Send(api, std::move(parameters), platform, ReadAsText(std::move(read), std::move(callback)));
  }
  /// A request to `path` on the platform server, with the current platform's keys.
  static void RequestPlatform(std::string_view path, Parameters parameters, HttpResponseCallback callback);
  template <class Read>
  static void RequestPlatform(std::string_view path, Parameters parameters, Read read,
                              TextCallback<std::invoke_result_t<Read&, const std::string&>> callback) {
    SendToPlatform(path, std::move(parameters), ReadAsText(std::move(read), std::move(callback)));
  }

  /// The address of `path` on a server; empty when the server has none.
  static std::string AddressOn(const std::string& server, std::string_view path);
  /// The address with the fields as its query, not escaped.
  static std::string GetFullUrl(const std::string& api, const Parameters& parameters);

  /// Shortens the time limit of later requests, for a test that cannot wait.
  static void SetTimeOut(float seconds);

 private:
  /// How a reply is read on the thread that reads replies, and the callback that gets it.
  struct Reading {
    engine::Http::Reader read;
    HttpResponseCallback callback;
  };

  template <class Read, class T>
  static Reading ReadAsText(Read read, TextCallback<T> callback) {
    // Made on the reading thread before the answer, which then hands it to the callback on the main thread.
    const auto reply = std::make_shared<TextReply<T>>();
    const auto readText = [read = std::move(read), reply](engine::HttpResponse& response) {
      if (!response.error.empty()) return;
      try {
        reply->made = read(std::as_const(response.body));
      } catch (...) {
        reply->failure = std::current_exception();
      }
    };
    const auto answer = [callback = std::move(callback), reply](bool isSuccess, HttpReply& body,
                                                                const std::string& error) {
      static_cast<HttpReply&>(*reply) = std::move(body);
      callback(isSuccess, *reply, error);
    };
    return {readText, answer};
  }

  static void Send(const std::string& api, Parameters parameters, const PlatformData& platform, Reading reading);
  static void SendToPlatform(std::string_view path, Parameters parameters, Reading reading);
};

}  // namespace Brimsel
