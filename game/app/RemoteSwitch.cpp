/*
 * Keeps one non-owning pointer, replaced by a later Install; a reader must be uninstalled before
 * it is destroyed.
 */
#include "game/app/RemoteSwitch.h"

namespace game {
namespace {
RemoteSwitch* installed = nullptr;
}

RemoteSwitch* RemoteSwitch::Installed() { return installed; }
void RemoteSwitch::Install(RemoteSwitch* reader) { installed = reader; }
void RemoteSwitch::Uninstall(RemoteSwitch* reader) {
  if (installed == reader) installed = nullptr;
}

}  // namespace game
