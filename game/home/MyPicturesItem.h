// The "My pictures" tile of the pack list: free and never locked, it shows the first of the
// player's own pictures, their count and a note, and plays them as a pack.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MyPicturesItem final : public engine::Component {
 public:
  static constexpr std::string_view kItemName = "My pictures";
  static constexpr std::string_view kWatchCall = "WatchFolder";
  static constexpr float kWatchSeconds = 2;

  // Layout.
  engine::Ref<engine::Text> tvNum;
  engine::Ref<engine::Text> tvPictures;  // "pictures" after the number, "picture" after 1
  engine::Ref<engine::Image> imgFont;
  engine::Ref<engine::GameObject> emptyHint;  // in the cover's place while there is no picture
  engine::Ref<engine::Text> tvEmptyHint;
  engine::Ref<engine::GameObject> note;  // over the cover's foot when some pictures are hard to tell apart
  engine::Ref<engine::Text> tvNote;

  void OnClickPlayItem();

  // What the tile says while it has no picture, and over the cover otherwise ("" for nothing).
  static std::string EmptyHint(bool folderUnreadable, bool busy);
  static std::string Note(int hardToTell);

 protected:
  void Start() override;
  void Update() override;

 private:
  void WatchFolder();
};

}  // namespace game
