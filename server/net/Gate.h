// The door of the port: plain HTTP answers (/metrics, /healthz) and the checks a WebSocket upgrade
// must pass before it becomes a player (origin, connections per address and in all, TLS,
// shutdown). Counts the connections it lets in, per address.
#pragma once

#include <boost/beast/http.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/net/NetSettings.h"
#include "server/ops/Metrics.h"

namespace server {

namespace http = boost::beast::http;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

class Gate {
 public:
  // Held by a player's connection; lets the address's count go when dropped.
  class Pass {
   public:
    Pass(Gate& gate, std::string address) : gate_(gate), address_(std::move(address)) {}
    ~Pass() { gate_.Release(address_); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Gate& gate_;
    std::string address_;
  };

  Gate(NetSettings settings, Metrics& metrics) : settings_(std::move(settings)), metrics_(metrics) {}

  void Stop() { stopping_ = true; }
  bool stopping() const { return stopping_; }
  bool tls() const { return !settings_.tlsCert.empty(); }

  HttpResponse Answer(const HttpRequest& request) const;
  // A pass for the upgrade, or the response that refuses it (counted).
  std::unique_ptr<Pass> Admit(const HttpRequest& request, const std::string& address, bool overTls,
                              std::optional<HttpResponse>& refusal);

 private:
  void Release(const std::string& address);
  HttpResponse Refusal(const HttpRequest& request, http::status status, Reason reason) const;

  NetSettings settings_;
  Metrics& metrics_;
  std::map<std::string, int> perAddress_;
  int open_ = 0;
  bool stopping_ = false;
};

}  // namespace server
