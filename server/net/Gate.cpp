/*
 * Answers plain HTTP requests and decides whether a WebSocket upgrade may go on to become a
 * player. Answer only reads state, while Admit runs its checks in order and, on success, raises
 * two counts and hands out a Pass. The Pass lowers them through Release when it is destroyed, so
 * the counts follow the lifetime of whoever holds it.
 */
#include "server/net/Gate.h"

#include <algorithm>

namespace server {
namespace {

HttpResponse Text(const HttpRequest& request, http::status status, std::string body, std::string_view type) {
  HttpResponse response{status, request.version()};
  response.set(http::field::content_type, type);
  response.keep_alive(request.keep_alive());
  response.body() = std::move(body);
  // Derives Content-Length from the body, so it has to come after the body is set.
  response.prepare_payload();
  return response;
}

}  // namespace

HttpResponse Gate::Answer(const HttpRequest& request) const {
  const std::string_view target(request.target().data(), request.target().size());
  if (request.method() != http::verb::get && request.method() != http::verb::head)
    return Text(request, http::status::method_not_allowed, "GET only\n", "text/plain");
  // The target is compared whole, so /metrics with a query string ends in the 404.
  if (target == "/metrics")
    return Text(request, http::status::ok, metrics_.Render(), "text/plain; version=0.0.4; charset=utf-8");
  if (target == "/healthz")
    return stopping_ ? Text(request, http::status::service_unavailable, "stopping\n", "text/plain")
                     : Text(request, http::status::ok, "ok\n", "text/plain");
  return Text(request, http::status::not_found, "not found\n", "text/plain");
}

HttpResponse Gate::Refusal(const HttpRequest& request, http::status status, Reason reason) const {
  metrics_.Refused(reason);
  HttpResponse response = Text(request, status, std::string(ReasonText(reason)) + "\n", "text/plain");
  response.keep_alive(false);
  return response;
}

std::unique_ptr<Gate::Pass> Gate::Admit(const HttpRequest& request, const std::string& address, bool overTls,
                                        std::optional<HttpResponse>& refusal) {
  const auto origin = request.find(http::field::origin);
  // A request without an Origin header passes: browsers send one with an upgrade, other clients
  // need not.
  const bool originAllowed =
      origin == request.end() ||
      std::any_of(settings_.allowOrigins.begin(), settings_.allowOrigins.end(), [&](const std::string& allowed) {
        return allowed == "*" || allowed == std::string_view(origin->value().data(), origin->value().size());
      });
  // The first failing check decides, so a refusal is counted under one reason.
  if (stopping_) {
    refusal = Refusal(request, http::status::service_unavailable, Reason::Stopping);
  } else if (!originAllowed) {
    refusal = Refusal(request, http::status::forbidden, Reason::Origin);
  } else if (tls() && !overTls) {
    refusal = Refusal(request, http::status::forbidden, Reason::TlsRequired);
  } else if (open_ >= settings_.maxPlayers) {
    refusal = Refusal(request, http::status::service_unavailable, Reason::Full);
  } else if (settings_.maxPerAddress > 0 && perAddress_[address] >= settings_.maxPerAddress) {
    // With a limit of 16, a seventeenth connection from an address ends here while the other
    // sixteen are open.
    refusal = Refusal(request, http::status::too_many_requests, Reason::AddressLimit);
  }
  if (refusal) return nullptr;
  ++perAddress_[address];
  ++open_;
  return std::make_unique<Pass>(*this, address);
}

void Gate::Release(const std::string& address) {
  --open_;
  // Erasing at zero keeps the map down to addresses that have a connection open.
  if (--perAddress_[address] <= 0) perAddress_.erase(address);
}

}  // namespace server
