/*
 * Drives a versus race from its first intro to the result. Start records the row slots, builds the
 * first board and starts the robots; from then on Update follows the server, if there is one, and
 * keeps the warning flash in step with the standings. A board comes either from a random local cut
 * or from the server's, and both ways end in BuildPieces. Correct drops arrive in stepOne and a
 * solved board in PlayerSolved, which leads to the next round or to EndMatch. The shared standings
 * hold everyone's progress and decide whether the race counts as online.
 */
#include "game/versus/RobotMainCtr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/MotionFades.h"
#include "game/app/SceneNames.h"
#include "game/core/EngineRandom.h"
#include "game/core/GameHelper.h"
#include "game/level/UICtr.h"
#include "game/rules/LevelPartition.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PlayerCtr.h"
#include "game/versus/ReadyGOCtr.h"
#include "game/versus/VersusLink.h"
#include "game/versus/VersusResultHooks.h"

namespace game {

using engine::GameObject;

namespace {

void ShowIntro(GameObject* panel, int level) {
  if (!panel) return;
  if (auto* intro = panel->GetComponent<ReadyGOCtr>()) intro->ShowAni(level);
}

void TellRow(GameObject* row, int type) {
  if (!row) return;
  if (auto* status = row->GetComponent<PlayerCtr>()) status->setupWithType(type);
}

}  // namespace

void RobotMainCtr::Start() {
  ReadyBegin();
  RobotInit();
  FindHud();
  Reset();
  GameCountCtr::Instance().RobotStart();
}

void RobotMainCtr::ReadyBegin() { ShowIntro(PanelReady.get(), 1); }

void RobotMainCtr::RobotInit() {
  // The rows' places in the layout become the slots of ranks 1, 2 and 3. They are read once,
  // before any re-sort has moved a row.
  if (player) p0 = player->position();
  if (robot1) p1 = robot1->position();
  if (robot2) p2 = robot2->position();
  TellRow(player.get(), AppUtil::PLAYER);
  TellRow(robot1.get(), AppUtil::ROBOT1);
  TellRow(robot2.get(), AppUtil::ROBOT2);
}

void RobotMainCtr::Reset() {
  for (GameObject* child : gameObject()->children()) GameObject::Destroy(child);
  if (GameObject* tray = Tray())
    for (GameObject* child : tray->children()) GameObject::Destroy(child);
  if (online()) {
    // When the server's cut has not come yet the board stays empty, and FollowServer tries again
    // each frame.
    waitingForCut_ = !BuildOnlineRound();
    return;
  }
  PreData();
  StartNormal();
}

bool RobotMainCtr::online() const { return GameCountCtr::Instance().online(); }

int RobotMainCtr::MyRound() const {
  const std::shared_ptr<PlayerData> me = GameCountCtr::Instance().FindPlayerWithType(AppUtil::PLAYER);
  // Without a record of the player the first round is assumed.
  return me ? me->level : 1;
}

bool RobotMainCtr::BuildOnlineRound() {
  const online::RoundCut* cut = VersusLink::Instance().Cut(MyRound());
  // Nothing has been changed up to here, so the call can be repeated each frame until the cut
  // arrives.
  if (!cut) return false;
  boardRound_ = cut->round;
  pictureNumber_ = cut->picture;
  ChoosePicture(pictureNumber_);
  GameHelper& helper = GameHelper::Instance();
  helper.NewBoard(cut->cells);
  BuildBoard();
  // The count is the number of masks in the cut, and it is set before the pieces are built, as in
  // StartNormal.
  helper.board.SetPieceCount(static_cast<int>(cut->masks.size()));
  BuildPieces(cut->masks);
  return true;
}

void RobotMainCtr::FollowServer() {
  GameCountCtr& standings = GameCountCtr::Instance();
  if (!standings.online() || matchEnded_) return;
  const VersusLink& link = VersusLink::Instance();
  // Checked before the phase, so a result that has already arrived still counts when the link has
  // left the match.
  if (link.winner()) return EndMatch();
  // Any other phase without a winner means the server is lost, and the race goes on locally.
  if (link.phase() != VersusLink::Phase::InMatch) {
    standings.GoOnAlone();
    ShowNotice(kLostNotice);
    // The cut this round was waiting for will not come, so a local board is built instead. A board
    // already on screen is kept.
    if (waitingForCut_) {
      waitingForCut_ = false;
      PreData();
      StartNormal();
    }
    // A player who had finished waits for no result now: the race ends as a local one would.
    if (standings.HasOneSuccess()) {
      standings.SortMe();
      EndMatch();
    }
    return;
  }
  // A person who left is raced on by a robot: the others are told who.
  for (; takeoversShown_ < link.takenOver().size(); ++takeoversShown_) {
    // takeoversShown_ carries over between frames, so each takeover is announced once.
    const size_t seat = static_cast<size_t>(link.takenOver()[takeoversShown_]);
    if (seat < link.seats().size()) ShowNotice(link.seats()[seat].name + std::string(kTakeoverNotice));
  }
  if (waitingForCut_) {
    // A board built in this frame sends its placements from the next one on.
    waitingForCut_ = !BuildOnlineRound();
    return;
  }
  VersusLink::Instance().SyncPlacements(boardRound_, GameHelper::Instance().board.placements());
}

void RobotMainCtr::ShowNotice(std::string_view text) {
  if (!tvNotice) return;
  tvNotice->SetText(std::string(text));
  tvNotice->gameObject()->SetActive(true);
  Invoke("HideNotice", kNoticeSeconds, [this] {
    if (tvNotice) tvNotice->gameObject()->SetActive(false);
  });
}

void RobotMainCtr::PreData() {
  // The upper bound is not included, so this draws 1 to 100.
  pictureNumber_ = engine::Random::Range(1, 101);
  ChoosePicture(pictureNumber_);
}

void RobotMainCtr::StartNormal() {
  const Grid board = BuildBoard();
  // With the upper bound left out, the only possible result is ROBOT_FRAGMENT.
  const int count = engine::Random::Range(AppUtil::ROBOT_FRAGMENT, AppUtil::ROBOT_FRAGMENT + 1);
  GameHelper::Instance().board.SetPieceCount(count);
  EngineRandom random;
  BuildPieces(LevelPartition::splitDatas(board, count, random));
}

void RobotMainCtr::stepOne() {
  GameCountCtr& standings = GameCountCtr::Instance();
  const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER);
  if (!me) return;
  // The record is a shared handle, so this changes the standings directly; SortMe then ranks them
  // again.
  me->step = GameHelper::Instance().stepSuccess();
  standings.SortMe();
}

void RobotMainCtr::NextLevel() {
  engine::tween::Sequence()
      .AppendCallback([this] {
        GameCountCtr& standings = GameCountCtr::Instance();
        if (const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER)) {
          // Step and level change before the Reset below, because online that asks MyRound which
          // cut to build. With the old level it would build round one again.
          me->step = 0;
          me->level = 2;
        }
        standings.SortMe();
        GameHelper::Instance().Reset();
        Reset();
      })
      .AppendInterval(kRoundTwoIntroDelay)
      .AppendCallback([this] { ShowIntro(PanelReady.get(), 2); })
      .SetTarget(gameObject());
}

void RobotMainCtr::RobotBeginSort() {
  // The types are copied out first, so the moves do not depend on the list staying unchanged. With
  // the order robot 1, player, robot 2, the rows go to p0, p1 and p2.
  std::vector<int> types;
  for (const auto& record : GameCountCtr::Instance().players) types.push_back(record->type);
  for (size_t k = 0; k < types.size() && k < 3; ++k) RobotMoveAni(types[k], static_cast<int>(k));
}

GameObject* RobotMainCtr::RowOf(int type) const {
  if (type == AppUtil::PLAYER) return player.get();
  if (type == AppUtil::ROBOT1) return robot1.get();
  if (type == AppUtil::ROBOT2) return robot2.get();
  return nullptr;
}

void RobotMainCtr::RobotMoveAni(int type, int sort) {
  // sort counts from 0 for the leader; anything above 1 goes to the last slot.
  const engine::Vec3 target = sort == 0 ? p0 : sort == 1 ? p1 : p2;
  GameObject* row = RowOf(type);
  if (!row) return;
  // The leader's row is drawn over the others while they pass each other.
  row->SetSiblingIndex(2 - sort);
  // A move still under way from the previous re-sort gives way to the new slot.
  engine::tween::Kill(row);
  engine::tween::MoveTo(row, target, kRowMoveSeconds);
}

void RobotMainCtr::StartOrStopFlash(bool start) {
  // Update calls this every frame, so only a change may pass; otherwise the tween would be started
  // anew each frame.
  if (start == isFlash) return;
  // Kept even without a flash image, so flashing() still tells the state.
  isFlash = start;
  if (!playerFlash) return;
  if (start && AppUtil::ReduceMotion()) {
    // The same warning without the flashing: the tint comes on and stays.
    engine::tween::FadeTo(playerFlash.get(), kSteadyFlashAlpha, motion::kFadeSeconds);
    return;
  }
  if (start) {
    // Loops without end, there and back: one full pulse takes twice kFlashSeconds, 1.5 seconds.
    engine::tween::FadeTo(playerFlash.get(), 1, kFlashSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    return;
  }
  // The endless loop has to be stopped first, or it would go on changing the alpha against the
  // fade to 0.
  engine::tween::Kill(playerFlash.get());
  engine::tween::FadeTo(playerFlash.get(), 0, kFlashOffSeconds);
}

void RobotMainCtr::Update() {
  // Comes first, so the flash below is decided on standings that already include what the server
  // brought this frame.
  FollowServer();
  StartOrStopFlash(GameCountCtr::Instance().needFlash());
  PaintLandingHighlight();
}

void RobotMainCtr::PlayerSolved() {
  GameCountCtr& standings = GameCountCtr::Instance();
  const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER);
  if (!me) return;
  // Before the last round only the HUD's call is scheduled; without a HUD nothing follows.
  if (me->level != AppUtil::ROBOT_MAX_LEVEL) {
    // A delayed call of the HUD's, which dies with it.
    if (UICtr* hud = UI ? UI->GetComponent<UICtr>() : nullptr)
      hud->Invoke(std::string(UICtr::kNextLevelCall), kNextRoundDelay, [hud] { hud->GONextLevel(); });
    return;
  }
  // Marks the last round as finished before EndMatch asks the standings who won.
  me->step = AppUtil::ROBOT_FRAGMENT;
  // Online the server names the winner; FollowServer ends the match when it has.
  if (online()) return;
  EndMatch();
}

void RobotMainCtr::EndMatch() {
  // Once: a match pays its winner once, whoever reports the end first.
  if (std::exchange(matchEnded_, true)) return;
  GameObject* resultPanel = UI ? UI->FindChild(kPanelResult) : nullptr;
  // Shown before the hooks are called: the first enabling makes the parts transparent and locks
  // the buttons, which has to happen before the animation starts from there.
  if (resultPanel) resultPanel->SetActive(true);
  GameCountCtr& standings = GameCountCtr::Instance();
  const bool won = standings.PlayerSuccess();
  if (won) {
    // A missing count reads as 0, so the first victory stores 1.
    const int wins = engine::Prefs::GetInt(AppUtil::UserFirst, 0) + 1;
    engine::Prefs::SetInt(AppUtil::UserFirst, wins);
    // Written before ConfigStatus, which fills the result rows from these records.
    if (const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER)) me->first = wins;
  }
  if (auto* result = resultPanel ? resultPanel->GetComponent<VersusResultHooks>() : nullptr) {
    result->ConfigStatus(won);
    result->ShowAnim(won);
  }
  // Clears the board only. The standings stay, because the result panel reads the player's rank
  // from them later, when it pays the gold.
  GameHelper::Instance().Reset();
}

void RobotMainCtr::Leave() {
  // Asked before the reset, since online() reads the standings that the next line clears.
  if (online()) VersusLink::Instance().Leave();
  GameCountCtr::Instance().Reset();
}

}  // namespace game
