#include "game/scenes/AppServices.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"
#include "game/app/AudioUtil.h"
#include "game/home/UserPictures.h"
#include "game/services/AdManager.h"

namespace game {

namespace {
constexpr float kMusicVolume = 0.55f;
}

void PlaceAppServices() {
  engine::GameObject* app = engine::GameObject::Create("App");
  auto* music = app->AddComponent<engine::AudioSource>();
  music->SetLoop(true);
  music->SetVolume(kMusicVolume);
  app->AddComponent<App>()->musicPath = "sounds/music";

  engine::GameObject* effects = engine::GameObject::Create("AudioUtil");
  effects->AddComponent<engine::AudioSource>();
  auto* audio = effects->AddComponent<AudioUtil>();
  audio->btnClickClip = engine::AudioClip::Load("sounds/click");
  audio->getGoldClip = engine::AudioClip::Load("sounds/gold");

  // Up from the first scene on, so the first rewarded video is loading before anyone asks.
  AdManager::Instance();
  // Up in every scene, so a picture dropped on the window during a level is taken too. The page
  // takes no dropped files and shows no "My pictures" tile: it leaves the pack out.
#if !defined(__EMSCRIPTEN__)
  UserPictures::Instance();
#endif
}

}  // namespace game
