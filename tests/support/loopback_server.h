#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing {

/// A real HTTP server on a free port of this machine. It notes every request, and answers 404 unless told otherwise.
class LoopbackServer {
 public:
  struct Request {
    /// The path with its query.
    std::string target;
    /// The fields of a form, in the order in which they came.
    std::vector<std::pair<std::string, std::string>> form;
  };

  /// A status that holds the answer back until the server stops.
  static constexpr int kNeverAnswers = 0;

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>"
  std::string Address() const;
  void Answer(const std::string& path, std::string body, int status = 200);
  std::vector<Request> Requests() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace testing
