/*
 * Builds a level's board and tray, then repaints the board's cells. FindHud and ChoosePicture have
 * to run before BuildBoard, which moves the share button and loads the chosen path. BuildBoard
 * leaves the texture and board rectangle that BuildPieces cuts from, so the pieces come after it.
 * The cell views are kept in GameHelper's blocks, indexed by row and column like the grid, and
 * PaintLandingHighlight finds them there again.
 */
#include "game/core/LevelBoardCtr.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/PictureFile.h"
#include "game/core/SquareCtr.h"
#include "game/core/TrayLayout.h"
#include "game/services/ShareToast.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Ignores a null view and one without a PolygonImage, so a cell whose view could not be made is
// skipped.
void ShowCellImage(GameObject* view, const engine::Sprite& sprite) {
  if (!view) return;
  if (auto* image = view->GetComponent<engine::PolygonImage>()) image->SetSprite(sprite);
}

// The tutorial keeps to the numbered pictures even with a pack chosen. The test for an empty pack
// also protects the modulo in PicturePath from a division by zero.
bool PackInUse() { return !AppUtil::ShowGuide() && !GameHelper::Instance().imgs.empty(); }

}  // namespace

std::string LevelBoardCtr::PicturePath(int n) {
  const GameHelper& helper = GameHelper::Instance();
  // A pack smaller than the range of numbers repeats: with 30 pictures, number 30 gives entry 0
  // and number 31 entry 1.
  if (PackInUse()) return helper.imgs[static_cast<size_t>(n) % helper.imgs.size()];
  return StandardPicturePath(n);
}

std::string LevelBoardCtr::StandardPicturePath(int n) { return "level/level" + std::to_string(n); }

std::string LevelBoardCtr::PicturePack() { return PackInUse() ? GameHelper::Instance().packName : std::string(); }

// Without a "UI" object both references end up null; Tray and CreateItemView test for that before
// using them.
void LevelBoardCtr::FindHud() {
  UI = GameObject::Find(kUI);
  BtnShare = UI ? UI->FindChild(kBtnShare) : nullptr;
}

void LevelBoardCtr::ChoosePicture(int n) {
  pictureNumber_ = n;
  picturePath_ = PicturePath(n);
}

void LevelBoardCtr::LoadPicture(Vec2 shownSize) {
  const std::filesystem::path path = picturePath_;
  // A relative path names a game resource; an absolute one is a file of the player's own and takes
  // the checked route below.
  if (!path.is_absolute()) {
    texture2d = engine::Resources::LoadPictureShownAt(path.string(), shownSize);
    return;
  }
  // One of the player's own pictures, prepared in the data folder: checked again, as anything may
  // have happened to the file since, and a standard picture stands in when it is gone or spoilt.
  const GameHelper& helper = GameHelper::Instance();
  // The readyPicture hook may be unset, and then the path itself is read.
  const std::filesystem::path copy =
      helper.readyPicture ? std::filesystem::path(helper.readyPicture(path.string())) : path;
  PictureFile::Decoded decoded = PictureFile::Load(copy);
  texture2d = decoded.picture ? engine::Texture::AdoptSurface(decoded.picture.release()) : nullptr;
  if (texture2d) {
    // Read again only to draw it at another size; the GPU keeps it meanwhile.
    texture2d->LetGoOfPixelsOnUpload([copy] {
      PictureFile::Decoded again = PictureFile::Load(copy);
      return again.picture ? engine::Texture::AdoptSurface(again.picture.release()) : nullptr;
    });
    engine::Resources::ShowPictureAt(texture2d, shownSize);
    return;
  }
  engine::Log::Warning("LevelBoardCtr: picture " + engine::Platform::Printable(path.string()) + " " +
                       std::string(PictureFile::Why(decoded.problem)) + "; a standard picture stands in");
  ShareToast::Show("That picture is gone: here is one of ours");
  texture2d = engine::Resources::LoadPictureShownAt(StandardPicturePath(pictureNumber_), shownSize);
}

GameObject* LevelBoardCtr::Tray() const { return UI ? UI->FindChild(kItemPanel) : nullptr; }

Grid LevelBoardCtr::BuildBoard() {
  width = AppUtil::GetItemWidth();
  height = AppUtil::GetItemHeight();
  // Only y changes, and without both markers the panel stays where it is. With Top at 300 and
  // Bottom at -300, the limits are 251 and -295 and the centre goes to -22.
  if (Top && Bottom) {
    Vec3 p = gameObject()->position();
    p.y = BoardCentreY(Top->position().y, Bottom->position().y);
    gameObject()->SetPosition(p);
  }
  boardRect_ = gameObject()->rect();
  // The picture is cut over the board and shown no larger anywhere in the level.
  LoadPicture({boardRect_.width, boardRect_.height});
  GameHelper& helper = GameHelper::Instance();
  Grid board = helper.CopyDatas();
  // Sized before the layers are made, since layer 1 stores its views by index.
  helper.blocks.assign(static_cast<size_t>(board.rows()),
                       std::vector<engine::Ref<GameObject>>(static_cast<size_t>(board.cols())));
  // Largest scale first: 1.2, then 1.14, then the cells at 1. Only the last call fills blocks.
  CreateItemView(3);
  CreateItemView(2);
  CreateItemView(1);
  return board;
}

void LevelBoardCtr::CreateItemView(int type) {
  GameHelper& helper = GameHelper::Instance();
  const Grid board = helper.CopyDatas();
  for (int i = 0; i < board.rows(); ++i) {
    for (int j = 0; j < board.cols(); ++j) {
      if (board(i, j) == 1) {
        GameObject* view = Hex.Instantiate(gameObject());
        if (!view) continue;
        view->SetLocalPosition(GameHelper::BoardCellCenter(i, j, board.rows(), board.cols()));
        if (type == 3) {
          ShowCellImage(view, borderSpriteBlack);
          view->SetLocalScale(AppUtil::GetHexScale(1.2f));
        } else if (type == 2) {
          ShowCellImage(view, borderSprite);
          view->SetLocalScale(AppUtil::GetHexScale(1.14f));
        } else {
          helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)] = view;
          view->SetLocalScale(AppUtil::GetHexScale(1));
        }
        // Each cell in play overwrites the position, so the button ends on the last one by row,
        // then column. During the tutorial it is not moved.
        if (!AppUtil::ShowGuide() && BtnShare) BtnShare->SetPosition(view->position());
      } else if (type == 1) {
        // A cell out of play still gets an entry in blocks: a view with no parent, switched off.
        GameObject* view = Hex.Instantiate(nullptr);
        if (!view) continue;
        helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)] = view;
        view->SetActive(false);
      }
    }
  }
}

SquareCtr* LevelBoardCtr::CreatePiece(GameObject* tray, const Grid& mask, int type, Vec2 size, Vec3 trayPosition) {
  GameObject* object = Square.Instantiate(tray);
  if (!object) return nullptr;
  auto* piece = object->GetComponent<SquareCtr>();
  if (!piece) return nullptr;
  piece->initSquare(mask, texture2d, boardRect_, type);
  object->SetSize(size);
  object->SetLocalPosition(trayPosition);
  piece->SetOffset();
  return piece;
}

std::vector<SquareCtr*> LevelBoardCtr::BuildPieces(const std::vector<Grid>& masks) {
  GameObject* tray = Tray();
  const Vec2 traySize = tray ? tray->size() : Vec2{TrayLayout::kTrayWidth, 0};
  // Indexed by mask, not by place in the tray, because a row lists mask indices. An entry stays
  // null if its piece could not be made.
  std::vector<SquareCtr*> playable(masks.size(), nullptr);
  const auto rows = TrayLayout::Rows(static_cast<int>(masks.size()), GameHelper::GetAllWidth(masks));

  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<Grid> rowMasks;
    for (int index : rows[r]) rowMasks.push_back(masks[static_cast<size_t>(index)]);
    const float gap = TrayLayout::Gap(static_cast<int>(rowMasks.size()), GameHelper::GetAllWidth(rowMasks));
    for (int layer = 0; layer < AppUtil::MaxLayer; ++layer) {
      // Types count down, so the playable type 1 is made last. Each layer starts again at x = gap,
      // which puts a piece exactly over its copies.
      const int type = AppUtil::MaxLayer - layer;
      float x = gap;
      for (size_t k = 0; k < rowMasks.size(); ++k) {
        const Vec2 size = GameHelper::GetBlockWidthHeight(rowMasks[k]);
        const float y = TrayLayout::RowY(static_cast<int>(r), static_cast<int>(rows.size()), traySize.y, size.y);
        // x runs from the tray's left edge, while positions count from its centre, and a piece
        // takes half its size in the tray. With a tray 600 wide, a gap of 20 and a piece 200 wide,
        // the centre is 20 - 300 + 50 = -230 and the next x is 140.
        SquareCtr* piece = CreatePiece(tray, rowMasks[k], type, size, {x - traySize.x / 2 + size.x / 4, y, 0});
        if (type == 1) playable[static_cast<size_t>(rows[r][k])] = piece;
        x += gap + size.x / 2;
      }
    }
  }
  GameHelper::Instance().AddPieces(playable);
  return playable;
}

// The order of the two passes matters: the first resets the free cells, wiping the last frame's
// highlight, and the second paints the landing cells over them. Swapped, the highlight would
// vanish at once.
void LevelBoardCtr::PaintLandingHighlight() const {
  const GameHelper& helper = GameHelper::Instance();
  const Grid& board = helper.board.cells();
  if (board.empty()) return;
  for (int i = 0; i < board.rows(); ++i)
    for (int j = 0; j < board.cols(); ++j)
      if (board(i, j) == 1 && helper.iSInBlocks(i, j))
        ShowCellImage(helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)].get(), notChooiced);
  for (CellXY cell : helper.chooiceBlocksXY)
    if (helper.iSInBlocks(cell.x, cell.y))
      ShowCellImage(helper.blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get(), chooiced);
}

}  // namespace game
