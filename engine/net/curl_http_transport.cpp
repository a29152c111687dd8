#include "engine/net/curl_http_transport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/control_escape.hpp"

namespace engine {
namespace {

// The longest the worker sleeps between looks at its transfers; a new request or a cancel
// wakes it at once, and libcurl's own timers shorten it.
constexpr int kPollMs = 1000;

struct Transfer {
  HttpTransferId id = 0;
  HttpRequest request;
  HttpTransport::Finished finished;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string body;
  std::vector<HttpHeader> headers;
  // The body passed the cap: the transfer was stopped by the write callback.
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // A server that sends no length (chunked) is only caught here, as the bytes come.
  if (t->body.size() + size * count > CurlHttpTransport::kMaxResponseBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, size * count);
  return size * count;
}

std::string tooLargeError(const std::string& url) {
  return "the answer from " + url + " is larger than " +
         std::to_string(CurlHttpTransport::kMaxResponseBytes / (1024 * 1024)) + " MiB";
}

bool holdsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // Each answer (a redirect, an interim 100) starts with its status line: keep only the last.
  if (line.starts_with("HTTP/")) {
    t->headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    t->headers.push_back(HttpHeader{std::string(trimmed(line.substr(0, colon))),
                                    std::string(trimmed(line.substr(colon + 1)))});
  }
  return size * count;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlHttpTransport::Worker {
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
  std::vector<HttpTransferId> cancels;              // guarded by mutex
  bool stopping = false;                            // guarded by mutex

  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread thread;

  Worker() {
    initCurlOnce();
    multi = curl_multi_init();
    thread = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
    curl_multi_cleanup(multi);
  }

  void post(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  void postCancel(HttpTransferId id) {
    {
      std::lock_guard lock(mutex);
      cancels.push_back(id);
    }
    curl_multi_wakeup(multi);
  }

  void run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> added;
      std::vector<HttpTransferId> dropped;
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        added.swap(incoming);
        dropped.swap(cancels);
      }
      for (auto& t : added) begin(std::move(t));
      for (HttpTransferId id : dropped) drop(id);
      int running = 0;
      curl_multi_perform(multi, &running);
      collectFinished();
      curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
  }

  void begin(std::unique_ptr<Transfer> t) {
    // A line break in a header would end it early and smuggle in lines of the caller's text.
    for (const HttpHeader& h : t->request.headers) {
      if (holdsLineBreak(h.name) || holdsLineBreak(h.value)) {
        finish(*t, HttpResponse::failed("a header of the web request to " + t->request.url +
                                        " holds a line break: " + escapeControls(h.name)));
        return;
      }
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
      finish(*t, HttpResponse::failed("cannot start a web request to " + t->request.url));
      return;
    }
    CURL* e = t->easy;
    const HttpRequest& r = t->request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Signals would reach the game's threads; time-outs then rely on libcurl's own timers.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Nothing but the web: no local files or other schemes, first or by a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A stated length past the cap is refused before any of the body is read.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    if (r.timeoutSeconds > 0)
      curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r.timeoutSeconds));
    if (r.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // The request lives in the transfer until it ends, so libcurl reads the body in place.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      // A body past 1 KiB would otherwise wait for the server's "100 Continue", which many
      // servers never send.
      t->headerList = curl_slist_append(t->headerList, "Expect:");
    }
    for (const HttpHeader& h : r.headers) {
      t->headerList = curl_slist_append(t->headerList, (h.name + ": " + h.value).c_str());
    }
    if (t->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      finish(*t, HttpResponse::failed("cannot start a web request to " + r.url));
      return;
    }
    active.push_back(std::move(t));
  }

  void drop(HttpTransferId id) {
    auto it =
        std::find_if(active.begin(), active.end(), [id](const auto& t) { return t->id == id; });
    if (it == active.end()) return;
    curl_multi_remove_handle(multi, (*it)->easy);
    active.erase(it);
  }

  void collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(active.begin(), active.end(),
                             [easy = msg->easy_handle](const auto& t) { return t->easy == easy; });
      if (it == active.end()) continue;
      std::unique_ptr<Transfer> t = std::move(*it);
      active.erase(it);
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(multi, t->easy);
      if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        finish(*t, HttpResponse::answered(static_cast<int>(status), std::move(t->body),
                                          std::move(t->headers)));
      } else if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        finish(*t, HttpResponse::failed(tooLargeError(t->request.url)));
      } else {
        const std::string why = t->error[0] ? t->error : curl_easy_strerror(code);
        finish(*t, HttpResponse::failed(why));
      }
    }
  }

  static void finish(Transfer& t, HttpResponse response) {
    if (t.finished) t.finished(std::move(response));
  }
};

CurlHttpTransport::CurlHttpTransport() : worker_(std::make_unique<Worker>()) {}

CurlHttpTransport::~CurlHttpTransport() = default;

void CurlHttpTransport::start(HttpTransferId id, HttpRequest request, Finished finished) {
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->finished = std::move(finished);
  worker_->post(std::move(t));
}

void CurlHttpTransport::cancel(HttpTransferId id) {
  worker_->postCancel(id);
}

}  // namespace engine
