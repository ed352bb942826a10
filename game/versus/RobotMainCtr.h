// The versus scene's controller on "mainPanel": the round intro, each round's 8-piece board built
// like a solo level (rebuilt in place for round two), the player's progress fed to the standings,
// the status rows moved to their ranks, the warning flash while a robot is about to win, and the
// race's turns that the HUD hands on: the next round and the end of the match. In a match raced on
// a server the cuts and the result are the server's, the player's placements go to it, and a
// server lost on the way leaves the game's robots to race on from where everybody stands.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/LevelBoardCtr.h"
#include "game/level/RaceHooks.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RobotMainCtr final : public LevelBoardCtr, public RaceHooks {
 public:
  // Layout.
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Image> playerFlash;  // starts fully transparent
  engine::Ref<engine::GameObject> robot1;
  engine::Ref<engine::GameObject> robot2;
  engine::Ref<engine::GameObject> PanelReady;
  engine::Ref<engine::Text> tvNotice;  // a short message over the board, hidden while empty

  // How long a solved first round stays on screen before the second is built.
  static constexpr float kNextRoundDelay = 0.5f;
  // How long after the round-two board is built its intro starts.
  static constexpr float kRoundTwoIntroDelay = 0.25f;
  static constexpr float kRowMoveSeconds = 0.25f;
  static constexpr float kFlashSeconds = 0.75f;
  static constexpr float kFlashOffSeconds = 0.05f;
  static constexpr float kSteadyFlashAlpha = 0.7f;  // the warning with reduced motion
  static constexpr float kNoticeSeconds = 3;
  static constexpr std::string_view kLostNotice = "Connection lost: racing robots";
  static constexpr std::string_view kTakeoverNotice = " left: a robot races on";

  void ReadyBegin();
  void RobotInit();
  // Throws away the board and the pieces and builds a new round.
  void Reset();
  void PreData();
  void StartNormal();
  // The player's progress after a correct drop or an undo: the pieces in their own places.
  void stepOne() override;
  // The HUD's next-round call shortly, or the end of the match after the last round.
  void PlayerSolved() override;
  void NextLevel() override;
  void RobotBeginSort() override;
  void EndMatch() override;
  // Stops the robots and forgets the participants.
  void Leave() override;
  void RobotMoveAni(int type, int sort);
  void StartOrStopFlash(bool start);

  bool flashing() const { return isFlash; }
  // The round's picture number, 1 to 100.
  int pictureNumber() const { return pictureNumber_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::GameObject* RowOf(int type) const;
  // The board of the round the player is in, from the server's cut; false while it has not come.
  bool BuildOnlineRound();
  int MyRound() const;
  // Each frame of an online match: placements to the server, the result, or the server lost.
  void FollowServer();
  void ShowNotice(std::string_view text);
  bool online() const;

  bool waitingForCut_ = false;
  // The round of the board on screen: the server may move the player on before it is rebuilt.
  int boardRound_ = 1;
  bool matchEnded_ = false;
  size_t takeoversShown_ = 0;

  bool isFlash = false;
  int pictureNumber_ = 0;
  engine::Vec3 p0;
  engine::Vec3 p1;
  engine::Vec3 p2;
};

}  // namespace game
