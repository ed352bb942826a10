/*
 * Plays the round intro as one tween sequence on the panel. ShowAni picks the banner picture and
 * either builds the moving version or hands over to ShowStill, which shows the same pieces in
 * place with a fade. Both end with the pieces at their second targets and the panel inactive.
 */
#include "game/versus/ReadyGOCtr.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/app/MotionFades.h"

namespace game {

using engine::GameObject;

namespace {

// Moves `object` to where `target` stands when the step runs; nothing when either is gone.
void MoveTo(const engine::Ref<GameObject>& object, const engine::Ref<GameObject>& target, float seconds) {
  if (object && target) engine::tween::MoveTo(object.get(), target->position(), seconds);
}

void PlaceAt(GameObject* object, const engine::Ref<GameObject>& target) {
  if (object && target) object->SetPosition(target->position());
}

}  // namespace

void ReadyGOCtr::ShowAni(int level) {
  GameObject* panel = gameObject();
  panel->SetActive(true);
  // A level other than 1 or 2 keeps the picture that is already set.
  if (go) {
    if (level == 2) go->SetSprite(RoundTwo);
    if (level == 1) go->SetSprite(RoundOne);
  }
  GameObject* banner = go ? go->gameObject() : nullptr;
  if (AppUtil::ReduceMotion()) {
    ShowStill(banner);
    return;
  }
  // ShowStill ends by fading the panel out, so a moving intro that follows it has to make the
  // panel opaque again.
  motion::Opaque(panel);
  engine::Sequence intro = engine::tween::Sequence();
  // Without a banner or its target an equal pause takes the slide's place, so the later steps keep
  // their times.
  if (banner && goTarget1)
    intro.Append(engine::tween::MoveTo(banner, goTarget1->position(), kBannerSeconds));
  else
    intro.AppendInterval(kBannerSeconds);
  // The two halves move in tweens of their own, started from the callback, so both slide at once;
  // the sequence itself does not wait for them.
  intro.AppendCallback([this] {
    MoveTo(leftBorn, left1Target, kSideSeconds);
    MoveTo(rightBorn, right1Target, kSideSeconds);
  });
  intro.AppendInterval(kHoldSeconds);
  intro.AppendCallback([this] {
    MoveTo(leftBorn, left2Target, kSideSeconds);
    MoveTo(rightBorn, right2Target, kSideSeconds);
  });
  intro.AppendInterval(kSideSeconds);
  if (banner && goTarget2)
    intro.Append(engine::tween::MoveTo(banner, goTarget2->position(), kBannerSeconds));
  else
    intro.AppendInterval(kBannerSeconds);
  intro.AppendCallback([panel] { panel->SetActive(false); });
  // Ties the sequence to the panel, whose raw pointer the callbacks hold.
  intro.SetTarget(panel);
}

void ReadyGOCtr::ShowStill(GameObject* banner) {
  GameObject* panel = gameObject();
  // Everything is put in place before the fade starts, so no movement is seen.
  PlaceAt(banner, goTarget1);
  PlaceAt(leftBorn.get(), left1Target);
  PlaceAt(rightBorn.get(), right1Target);
  engine::Sequence intro = engine::tween::Sequence();
  intro.Append(motion::FadeIn(panel, kStillFadeSeconds));
  intro.AppendInterval(kHoldSeconds);
  intro.Append(motion::FadeOut(panel, kStillFadeSeconds));
  // Where the moving intro leaves everything, so the next one of either kind starts alike.
  intro.AppendCallback([this, panel, banner = engine::Ref<GameObject>(banner)] {
    PlaceAt(banner.get(), goTarget2);
    PlaceAt(leftBorn.get(), left2Target);
    PlaceAt(rightBorn.get(), right2Target);
    panel->SetActive(false);
  });
  intro.SetTarget(panel);
}

}  // namespace game
