/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills. Serve
 * handles GET and POST alike: it notes the request and then looks up the answer by path. One mutex
 * guards the table, the notes and the stop flag, since handlers and the test run on different
 * threads.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include "engine/assets/split.h"
#include "engine/net/http.h"

namespace testing {

struct LoopbackServer::Parts {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    Request& noted = requests.emplace_back(Request{request.target});
    for (const std::string& field : engine::Split(request.body, '&')) {
      const std::vector<std::string> halves = engine::Split(field, '=');
      if (halves.size() == 2) noted.form.emplace_back(halves[0], engine::Http::Unescape(halves[1]));
    }
    // The lookup ignores the query, though the noted target keeps it. An unknown path is entered
    // as an empty 404, which a later Answer overwrites.
    const auto [body, status] = answers.try_emplace(request.path, "", 404).first->second;
    // Waiting gives up the mutex, so other requests and the test's own calls go on meanwhile.
    if (status == kNeverAnswers) return stopping.wait(lock, [this] { return isStopping; });
    response.status = status;
    response.set_content(body, "text/plain");
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stopping;
  bool isStopping = false;
  std::map<std::string, std::pair<std::string, int>> answers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : parts(std::make_unique<Parts>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    parts->Serve(request, response);
  };
  parts->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // Bound before the thread starts, so that the port is known once the constructor returns.
  parts->port = parts->server.bind_to_any_port("127.0.0.1");
  if (parts->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  parts->thread = std::thread([this] { parts->server.listen_after_bind(); });
  while (!parts->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(parts->mutex);
    // Set under the lock and announced before the server stops; otherwise a handler that is
    // holding back its answer would keep the join waiting forever.
    parts->isStopping = true;
  }
  parts->stopping.notify_all();
  parts->server.stop();
  parts->thread.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(parts->port); }

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(parts->mutex);
  parts->answers[path] = {std::move(body), status};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(parts->mutex);
  return parts->requests;
}

}  // namespace testing
