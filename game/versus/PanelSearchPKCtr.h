// The matchmaking panel: each time it is shown it puts the player into fresh standings, "finds"
// two robots with generated names, heads and win counts while a magnifier circles, then asks
// for the versus scene. With a race server set it searches there instead: the seats come from
// the server (people and the server's robots), and a server that fails or refuses is said on the
// caption before the game's own robots are found as without one. With a server it also offers a
// room for friends: create one (its code to share, who has joined, START for the host) or join
// one by typing its code.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class ItemSearchHead;

class PanelSearchPKCtr final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::GameObject> magnifier;
  engine::Ref<ItemSearchHead> my;
  engine::Ref<ItemSearchHead> other;   // robot 1
  engine::Ref<ItemSearchHead> other1;  // robot 2
  engine::Ref<engine::Text> tvCaption;
  // The room controls, shown with a server only: the two offers, the code field with its button,
  // and the host's START.
  engine::Ref<engine::GameObject> roomOffers;
  engine::Ref<engine::GameObject> roomJoin;
  engine::Ref<engine::InputField> inputRoomCode;
  engine::Ref<engine::Button> btnStart;

  engine::Vec3 magnifierPosition;
  float timeLive = 0;
  int playerNum = 0;  // robots found so far

  static constexpr float kMagnifierRadius = 50;
  // A robot is found at the first frame past a whole number of seconds drawn anew every frame:
  // robot 1 from 1 up to (not including) 5, robot 2 from 4 up to 8.
  static constexpr int kRobot1After = 1;
  static constexpr int kRobot1Bound = 5;
  static constexpr int kRobot2After = 4;
  static constexpr int kRobot2Bound = 8;
  // Robots' win counts, from 1 up to (not including) 50.
  static constexpr int kMinRobotWins = 1;
  static constexpr int kRobotWinsBound = 50;

  void OnClickColse();
  void OnClickCreateRoom();
  void OnClickJoinRoom();
  // The typed code: joined when it is one, else the caption says what a code is.
  void OnClickJoin();
  void OnClickStart();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void StartSearch();
  void FindRobot1();
  void FindRobot2();
  // The server's match: seats in the standings and on the slots; false while there is none.
  bool TakeOnlineMatch();
  // The server's failure on the caption; the robots are looked for from now on.
  void FallBackToRobots();
  void RequestScene();
  // The room's code, members and the host's START as the server last told them.
  void ShowRoom();
  void ShowRoomControls();
  void SetCaption(const std::string& text);

  enum class Mode { Search, TypingCode, Room };
  Mode mode_ = Mode::Search;
  bool sceneRequested_ = false;
  bool online_ = false;
  int failuresSeen_ = 0;
};

}  // namespace game
