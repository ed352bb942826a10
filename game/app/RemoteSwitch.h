// The remote-configuration switches as the app shell sees them. The analytics service installs
// itself here while it lives, so the shell can ask without depending on the service layer.
#pragma once

#include <string_view>

namespace game {

class RemoteSwitch {
 public:
  virtual ~RemoteSwitch() = default;
  // False for an unknown key and whenever the remote service is not ready.
  virtual bool GetBoolConfig(std::string_view key) = 0;

  // The installed reader, or null; Uninstall only removes the reader it is given.
  static RemoteSwitch* Installed();
  static void Install(RemoteSwitch* reader);
  static void Uninstall(RemoteSwitch* reader);
};

}  // namespace game
