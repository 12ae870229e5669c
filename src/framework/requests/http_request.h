#pragma once

#include <optional>
#include <string>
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
  /// None when the body is no JSON, or more than a reader makes.
  std::optional<engine::Node> document;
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

  static constexpr int REQUEST_TIME_OUT = 30;

  /// Appends "publicKey" and "hash" to the fields and sends them. The callback runs once, in a later frame. It never
  /// runs for a request that is dropped: one without an address, without a signature, or before the root is ready.
  static void Request(const std::string& api, Parameters parameters, const PlatformData& platform,
                      HttpResponseCallback callback);
  /// A request to `path` on the platform server, with the current platform's keys.
  static void RequestPlatform(std::string_view path, Parameters parameters, HttpResponseCallback callback);

  /// The address of `path` on a server; empty when the server has none.
  static std::string AddressOn(const std::string& server, std::string_view path);
  /// The address with the fields as its query, not escaped.
  static std::string GetFullUrl(const std::string& api, const Parameters& parameters);

  /// Shortens the time limit of later requests, for a test that cannot wait.
  static void SetTimeOut(float seconds);
};

}  // namespace Brimsel
