/*
 * Runs requests through libcurl's multi interface without blocking the caller. Send puts a
 * Transfer in the shared state, and Poll drives the transfers. A finished one becomes a Reading,
 * whose body is read on another thread, and a later Poll hands the result to its answer. Nothing
 * moves on unless Poll is called again and again.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <list>
#include <memory>

#include "engine/assets/json.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;

/// One request under way.
class Transfer {
 public:
  Transfer(CURLM* multi, const std::string& address, const std::string* formBody, float timeOut, Http::Answer answer,
           Http::Reader read)
      : multi(multi), handle(curl_easy_init()), answer(std::move(answer)), read(std::move(read)) {
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // In milliseconds, so 30 seconds become 30000. To libcurl, 0 means no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(timeOut * 1000));
    // Keeps libcurl from using signals for its time limits, which do not go well with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a name lookup waits for the resolver's thread.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this address until the transfer ends, so a Transfer must stay where it was
    // made.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    // Makes the request a POST and copies the text, which is a local of Post and gone before the
    // first Poll.
    if (formBody) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
    curl_multi_add_handle(multi, handle);
  }
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return handle; }
  Http::Answer TakeAnswer() { return std::move(answer); }
  Http::Reader TakeReader() { return std::move(read); }

  // Moves the body out, so it serves once. A transport error wins over the status, since a
  // transfer can break off after its status has come.
  HttpResponse Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{int(status), std::move(body)};
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = fmt::format("HTTP status {}", status);
    }
    return response;
  }

 private:
  static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* target) {
    std::string& received = *static_cast<std::string*>(target);
    // Refusing the data makes libcurl end the transfer with a write error, which Finish reports.
    if (received.size() + size > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    received.append(data, size);
    return size;
  }

  CURLM* multi;
  CURL* handle;
  Http::Answer answer;
  Http::Reader read;
  std::string body;
};

/// A response whose body is being read, and the answer that waits for it.
struct Reading {
  std::future<HttpResponse> response;
  Http::Answer answer;
};

Reading StartReading(HttpResponse response, Http::Answer answer, Http::Reader read) {
  const auto readOnce = [read = std::move(read)](HttpResponse finished) {
    read(finished);
    return finished;
  };
  // The launch policy forces a thread of its own. The destructor of such a future waits for the
  // thread, so dropping a Reading early would block.
  return {std::async(std::launch::async, readOnce, std::move(response)), std::move(answer)};
}

struct HttpState {
  /// Made by the first request: a game without services never starts the library.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  // Declared after multi and so destroyed before it: each Transfer still needs the multi handle to
  // take itself out.
  std::list<Transfer> transfers;
  std::list<Reading> readings;
};

/// Answers the responses that have been read, in the order in which they came.
void AnswerRead(std::list<Reading>& readings) {
  for (auto reading = readings.begin(); reading != readings.end();) {
    // Waits for no time at all. A response still being read is passed over, and later ones that
    // are ready go ahead.
    if (reading->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++reading;
      continue;
    }
    Guarded("Answering a request", [&] {
      // Throws again whatever the reader threw, which is why it stands inside the guard.
      HttpResponse response = reading->response.get();
      reading->answer(response);
    });
    // An answer may send new requests meanwhile: they join transfers, not the list walked here.
    reading = readings.erase(reading);
  }
}

void Send(const std::string& address, const std::string* formBody, float timeOut, Http::Answer answer,
          Http::Reader read) {
  HttpState& self = State<HttpState>();
  if (!self.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    self.multi.reset(curl_multi_init());
  }
  // Built in place, because a Transfer can be neither copied nor moved.
  self.transfers.emplace_back(self.multi.get(), address, formBody, timeOut, std::move(answer), std::move(read));
}

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

void Http::Get(const std::string& address, Answer answer, float timeOutSeconds) {
  Send(address, nullptr, timeOutSeconds, std::move(answer), ReadJson);
}

void Http::Post(const std::string& address, const Form& form, Answer answer, float timeOutSeconds, Reader read) {
  std::string body;
  for (const auto& [name, value] : form) {
    // The fields a = "1 2" and b = "&" become a=1%202&b=%26.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  Send(address, &body, timeOutSeconds, std::move(answer), std::move(read));
}

void Http::ReadJson(HttpResponse& response) { response.document = Json::TryParse(response.body); }

int Http::PendingCount() {
  const HttpState& self = State<HttpState>();
  return int(self.transfers.size() + self.readings.size());
}

std::string Http::Escape(std::string_view text) {
  // libcurl takes length 0 as a request to measure the text itself, and a view need not end in a
  // zero.
  if (text.empty()) return {};
  return CurlText(curl_easy_escape(nullptr, text.data(), int(text.size())), curl_free).get();
}

std::string Http::Unescape(std::string_view text) {
  std::string escaped(text);
  // Comes before the decoding, so that an encoded plus survives: a+b%2Bc becomes "a b+c".
  std::ranges::replace(escaped, '+', ' ');
  return CurlText(curl_easy_unescape(nullptr, escaped.c_str(), 0, nullptr), curl_free).get();
}

void Http::Poll() {
  HttpState& self = State<HttpState>();
  // Goes first, so that a body arriving in this call is answered in a later one.
  AnswerRead(self.readings);
  // Also covers the time before the first request, when there is no multi handle.
  if (self.transfers.empty()) return;
  int count = 0;
  curl_multi_perform(self.multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(self.multi.get(), &count)) {
    const auto finished = std::ranges::find(self.transfers, message->easy_handle, &Transfer::Handle);
    self.readings.push_back(
        StartReading(finished->Finish(message->data.result), finished->TakeAnswer(), finished->TakeReader()));
    // Ends the handle that the message refers to, so the result and the callbacks are taken out
    // first.
    self.transfers.erase(finished);
  }
}

}  // namespace engine
