#include "server/cluster/RedisBackplane.h"

#include <random>
#include <sstream>

namespace server {
namespace {

// Adds the member with Redis's time as its score.
constexpr const char* kEnqueueScript = R"lua(
local t = redis.call('TIME')
redis.call('ZADD', KEYS[1], t[1] * 1000 + math.floor(t[2] / 1000), ARGV[1])
redis.call('PEXPIRE', KEYS[1], ARGV[2])
return 1
)lua";

// Pops groups of ARGV[3] in the order they came, and a smaller first group once its first member
// has waited ARGV[1] ms; at most ARGV[2] groups. Atomic, so two processes never share a player.
constexpr const char* kTakeScript = R"lua(
local t = redis.call('TIME')
local now = t[1] * 1000 + math.floor(t[2] / 1000)
local seats = tonumber(ARGV[3])
local groups = {}
for g = 1, tonumber(ARGV[2]) do
  local first = redis.call('ZRANGE', KEYS[1], 0, seats - 1, 'WITHSCORES')
  local n = #first / 2
  if n == 0 or (n < seats and now - tonumber(first[2]) < tonumber(ARGV[1])) then break end
  local group = {}
  for i = 1, n do group[i] = first[2 * i - 1] end
  redis.call('ZREM', KEYS[1], unpack(group))
  groups[#groups + 1] = group
end
return groups
)lua";

// Renews this process's entry for a room, or claims it anew once it has expired.
constexpr const char* kKeepRoomScript = R"lua(
local owner = redis.call('GET', KEYS[1])
if owner and owner ~= ARGV[1] then return 0 end
redis.call('SET', KEYS[1], ARGV[1], 'PX', ARGV[2])
return 1
)lua";

std::string NewProcessName() {
  std::random_device device;
  std::ostringstream name;
  name << std::hex << device() << device();
  return name.str();
}

std::string Key(std::string_view prefix, const std::string& name) { return std::string(prefix) + name; }

}  // namespace

RedisBackplane::RedisBackplane(boost::asio::io_context& io, RedisAddress address)
    : io_(io), self_(NewProcessName()), link_(io, address), aliveTimer_(io) {
  subscriber_ = std::make_unique<RedisSubscriber>(io, address, Key(kChannelPrefix, self_), [this](std::string text) {
    const auto envelope = nlohmann::json::parse(text, nullptr, false);
    if (relayed_ && envelope.is_object()) relayed_(envelope);
  });
  KeepAlive();
}

RedisBackplane::~RedisBackplane() { Stop(); }

void RedisBackplane::KeepAlive() {
  link_.Command({"SET", Key(kProcessPrefix, self_), "1", "PX", std::to_string(kProcessLifeMs)});
  aliveTimer_.expires_after(std::chrono::seconds(1));
  aliveTimer_.async_wait([this](const boost::system::error_code& error) {
    if (!error && !stopped_) KeepAlive();
  });
}

void RedisBackplane::Enqueue(const QueueEntry& entry) {
  link_.Command({"EVAL", kEnqueueScript, "1", std::string(kQueueKey), entry.ToText(), std::to_string(kQueueLifeMs)});
}

void RedisBackplane::Dequeue(const QueueEntry& entry) {
  link_.Command({"ZREM", std::string(kQueueKey), entry.ToText()});
}

void RedisBackplane::TakeGroups(std::chrono::milliseconds fillAfter, std::function<void(Group)> each) {
  if (taking_) return;
  taking_ = true;
  link_.Command({"EVAL", kTakeScript, "1", std::string(kQueueKey), std::to_string(fillAfter.count()),
                 std::to_string(kGroupsPerTake), "3"},
                [this, each = std::move(each)](const RedisReply& reply) {
                  taking_ = false;
                  for (const RedisReply& listed : reply.elements) {
                    Group group;
                    for (const RedisReply& member : listed.elements)
                      if (auto entry = QueueEntry::FromText(member.text)) group.push_back(std::move(*entry));
                    if (!group.empty()) each(std::move(group));
                  }
                });
}

void RedisBackplane::ClaimRoom(const std::string& code, Claimed done) {
  link_.Command({"SET", Key(kRoomPrefix, code), self_, "NX", "PX", std::to_string(kRoomLifeMs)},
                [done = std::move(done)](const RedisReply& reply) {
                  if (!reply.ok()) return done(std::nullopt);
                  done(reply.kind == RedisReply::Kind::Text && reply.text == "OK");
                });
}

void RedisBackplane::FindRoom(const std::string& code, Found found) {
  link_.Command({"GET", Key(kRoomPrefix, code)}, [found = std::move(found)](const RedisReply& reply) {
    found(reply.kind == RedisReply::Kind::Text ? std::optional<std::string>(reply.text) : std::nullopt, reply.ok());
  });
}

// Only while the entry is still this process's: the code may have expired and been claimed anew.
void RedisBackplane::ReleaseRoom(const std::string& code) {
  link_.Command({"EVAL", "if redis.call('GET', KEYS[1]) == ARGV[1] then redis.call('DEL', KEYS[1]) end return 1", "1",
                 Key(kRoomPrefix, code), self_});
}

// A plain SET would take back a code another process claimed after this one's entry expired (Redis
// away for a while), and joins would then reach two rooms of one code by turns.
void RedisBackplane::KeepRooms(const std::vector<std::string>& codes) {
  for (const std::string& code : codes)
    link_.Command({"EVAL", kKeepRoomScript, "1", Key(kRoomPrefix, code), self_, std::to_string(kRoomLifeMs)});
}

void RedisBackplane::Relay(const std::string& proc, const nlohmann::json& envelope) {
  link_.Command({"PUBLISH", Key(kChannelPrefix, proc), envelope.dump()});
}

void RedisBackplane::FindDead(const std::vector<std::string>& procs,
                              std::function<void(std::vector<std::string>)> dead) {
  std::vector<std::string> argv{"MGET"};
  for (const std::string& proc : procs) argv.push_back(Key(kProcessPrefix, proc));
  link_.Command(std::move(argv), [procs, dead = std::move(dead)](const RedisReply& reply) {
    // Without Redis no other process can be reached: they count as gone.
    if (!reply.ok() || reply.elements.size() != procs.size()) return dead(procs);
    std::vector<std::string> gone;
    for (size_t i = 0; i < procs.size(); ++i)
      if (reply.elements[i].kind == RedisReply::Kind::Nil) gone.push_back(procs[i]);
    dead(std::move(gone));
  });
}

void RedisBackplane::Stop() {
  if (stopped_) return;
  stopped_ = true;
  aliveTimer_.cancel();
  link_.Command({"DEL", Key(kProcessPrefix, self_)});
  link_.Stop();
  if (subscriber_) subscriber_->Stop();
}

}  // namespace server
