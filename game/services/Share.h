// Hands a text, or a screenshot with a text, to the player's share sheet: the Android chooser on
// a phone, the browser's share sheet in a page that has one, the clipboard with a short toast on the
// desktop and in other pages; inside the editor only a log line.
#pragma once

#include <string_view>

#include "game/app/Singleton.h"

namespace game {

class Share final : public Singleton<Share> {
 public:
  void ShareText(std::string_view text);
  // picName must be a plain file name: the screenshot goes into the data folder under it.
  void SharePicture(std::string_view picName, std::string_view text);

 private:
  friend class Singleton<Share>;
  Share() = default;
};

}  // namespace game
