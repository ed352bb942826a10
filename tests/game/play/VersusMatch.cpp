/*
 * Sets up a match by writing three records into the shared standings and only then loading the
 * scene, so the scene starts with its racers already there. The standings are a singleton that
 * outlives a single match, which is why they are emptied first. The lookups search the loaded
 * scene by path on each call and use what they find unchecked, so they need StartMatch to have
 * run.
 */
#include "tests/game/play/VersusMatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/scenes/Scenes.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/RobotMainCtr.h"

namespace game {
namespace {

engine::testing::Harness::Options MatchOptions() {
  engine::testing::Harness::Options options;
  options.seed = 7;
  options.registerScenes = RegisterScenes;
  return options;
}

std::shared_ptr<PlayerData> Record(std::string name, std::string icon, int type, Progress progress) {
  auto record = std::make_shared<PlayerData>();
  record->name = std::move(name);
  record->icon = std::move(icon);
  record->type = type;
  record->level = progress.level;
  record->step = progress.step;
  return record;
}

}  // namespace

VersusMatch::VersusMatch() : harness(MatchOptions()), bot(harness) {}

void VersusMatch::StartMatch(Progress robot1, Progress robot2, Progress me) {
  // Stored before the scene loads, so its components find the value when they start.
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  GameHelper::Instance().Reset();
  GameCountCtr& keeper = standings();
  keeper.Reset();
  keeper.players.push_back(Record("Me", "head3", AppUtil::PLAYER, me));
  keeper.players.push_back(Record("Cytology", "head5", AppUtil::ROBOT1, robot1));
  keeper.players.push_back(Record("Anemone", "head9", AppUtil::ROBOT2, robot2));
  harness.LoadScene(std::string(kRobotScene));
  harness.Frame();
  if (!probeResult) return;
  // The probe stands in for the result panel's own controller, which goes.
  engine::GameObject* panel = harness.Find("UI/PanelResult");
  // VersusResultHooks is a separate base from Component, so a cross-cast is needed to get
  // something Destroy accepts; it gives null when the panel has no such controller, and then
  // nothing is removed.
  if (auto* own = dynamic_cast<engine::Component*>(panel->GetComponent<VersusResultHooks>()))
    engine::GameObject::Destroy(own);
  result = panel->AddComponent<ResultProbe>();
}

GameCountCtr& VersusMatch::standings() { return GameCountCtr::Instance(); }

std::shared_ptr<PlayerData> VersusMatch::Me() { return standings().FindPlayerWithType(AppUtil::PLAYER); }

// The types come in the order the records have now, so a re-sort of the standings shows up here.
std::vector<int> VersusMatch::RankedTypes() {
  std::vector<int> types;
  for (const auto& record : standings().players) types.push_back(record->type);
  return types;
}

RobotMainCtr* VersusMatch::race() const { return harness.Find("UI/mainPanel")->GetComponent<RobotMainCtr>(); }

engine::GameObject* VersusMatch::Row(std::string_view name) const {
  return harness.Find("UI/StatusRows/" + std::string(name));
}

float VersusMatch::FlashAlpha() const { return harness.Find("UI/playerFlash")->GetComponent<engine::Image>()->alpha(); }

// The pieces are listed once, before the first drag. A count above their number places them all: 3
// asked with 2 in the tray drags 2, and zero drags none.
void VersusMatch::PlacePieces(int count) {
  const std::vector<SquareCtr*> pieces = bot.Pieces();
  for (int k = 0; k < count && k < static_cast<int>(pieces.size()); ++k)
    bot.DragToOwnPlace(*pieces[static_cast<size_t>(k)]);
}

}  // namespace game
