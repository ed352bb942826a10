// One tile of the home screen's picture-pack list: a named pack with a gold price, locked until
// bought once; an unlocked tile hands its pictures to the board model and opens a solo level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ImgItem final : public engine::Component {
 public:
  // Layout. itemName is shown on the tile and is the stored key of the pack's unlock flag.
  std::string itemName;
  bool isLock = true;  // re-read from the stored flag every frame
  int gold = 0;
  engine::Sprite itemFont;
  std::vector<std::string> imgs;  // picture paths, in level order
  engine::Ref<engine::Text> tvName;
  engine::Ref<engine::Text> tvNum;
  engine::Ref<engine::Text> tvGold;
  engine::Ref<engine::Image> imgFont;
  engine::Ref<engine::GameObject> btUnLock;
  engine::Ref<engine::GameObject> imgLock;
  engine::Ref<engine::GameObject> imgUnLock;
  engine::Ref<engine::GameObject> addGoldPanle;  // may be absent

  void OnClickUnLock();
  void OnClickPlayItem();

 protected:
  void Update() override;

 private:
  // The stored flag decides, also for a click that comes before the tile's first frame.
  bool ReadLock() const;
};

}  // namespace game
