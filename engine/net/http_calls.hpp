#pragma once

#include <functional>
#include <unordered_map>

#include "engine/net/http_transport.hpp"

namespace engine::detail {

// The requests the HTTP service still waits for, by transfer id, with the callbacks their
// senders gave. Shared with the handles and with the answers on their way to the main
// thread, each of which holds it weakly. Main thread.
class HttpCalls {
 public:
  using Done = std::function<void(HttpResponse)>;

  explicit HttpCalls(HttpTransport& transport) : transport_(&transport) {}

  HttpTransferId add(Done done);
  void setTransport(HttpTransport& transport);
  // Runs and forgets the callback of `id`; an id given up meanwhile finds nothing.
  void deliver(HttpTransferId id, HttpResponse response);
  void cancel(HttpTransferId id);
  bool pending(HttpTransferId id) const { return waiting_.count(id) != 0; }
  // Forgets every request without running its callback.
  void dropAll() { waiting_.clear(); }

 private:
  HttpTransport* transport_;
  std::unordered_map<HttpTransferId, Done> waiting_;
  HttpTransferId lastId_ = 0;
};

}  // namespace engine::detail
