// One puzzle piece: hex cell views built from a piece mask and showing the picture under its own
// place. It waits in the tray at half size, follows the finger lifted above it, previews its
// landing place, and on release snaps onto the nearest fitting place or returns to its slot.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "game/rules/Grid.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
}  // namespace engine

namespace game {

class PieceLook;

class SquareCtr final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerUpHandler {
 public:
  int type = 1;  // 1: the playable piece showing the picture; 2: the static tray copy
  // Layout.
  std::shared_ptr<engine::AudioClip> PieceRemoved;
  std::shared_ptr<engine::AudioClip> PiecePlaced;
  std::shared_ptr<engine::AudioClip> PieceFlying;
  engine::Sprite Sprite3;
  engine::Sprite Sprite2;
  engine::Template Hex;

  engine::Ref<engine::GameObject> FirstBlock;
  CellXY firstXY;
  std::vector<CellXY> points;  // entry 0 absolute, entries 1... offsets from it
  int positionCount = 0;
  bool Matched = false;
  CellXY MatchedXY{-1, -1};

  void initSquare(const Grid& mps, std::shared_ptr<engine::Texture> texture2d, engine::Rect rect, int type);
  void SetOffset();
  void Match();
  void MatchEnd(engine::Vec2 offset);
  // MatchEnd without booking the placement: shifted by offset and marked placed; the board
  // model covers its cells when it books it.
  void Snap(engine::Vec2 offset);
  void Reset();
  bool iSCorrect() const { return MatchedXY == firstXY; }
  void selfCanMove(bool move) { CanMove = move; }
  bool canMove() const { return CanMove; }
  // Resting in its tray slot, where a press picks it up.
  bool isInSlot() const;
  // Picked up by a press and not yet dropped.
  bool isLifted() const { return isHeld; }
  void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
  static int getArrayOneCount(const Grid& grid);
  // The cell list of a piece cut as mask: the first cell in row-major order absolute, the others
  // as offsets from it.
  static std::vector<CellXY> CellList(const Grid& mask);

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  engine::Vec3 trayPosition() const { return resetPos; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FollowPointer(engine::Vec2 pointer);
  void BackToSlot();  // at once, at tray size

  engine::Vec3 resetPos;
  bool slotSet = false;  // by SetOffset: a piece laid on the board before its first frame keeps its slot
  engine::AudioSource* audioSource = nullptr;
  float width = 0;
  float height = 0;
  std::shared_ptr<engine::Texture> texture2d;
  engine::Vec3 TopVec{0, 400, 0};
  engine::Ref<PieceLook> look;  // how the playable piece shows off the board
  bool CanMove = true;
  bool isHeld = false;  // picked up from its slot by a press: only then do drags move it
  bool isMoved = false;
  engine::Vec3 offset;
};

}  // namespace game
