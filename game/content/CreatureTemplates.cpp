/*
 * Builds the egg, baby and adult forms of a creature out of skeletons loaded beforehand.
 * CreatureLooks::Load reads the four skeleton files, and CreatureTemplates::Make wraps the result
 * in one builder per form, which is run later on the object that is to become that form. A builder
 * first calls AddBody for the parts the forms have in common, then hangs hidden bubbles on the
 * object and stores the parts in the form component's fields, through which the form can reach
 * them.
 */
#include "game/content/CreatureTemplates.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PickupTemplates.h"
#include "game/core/PicturePainting.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/EggCreature.h"

namespace herd {

namespace {

using hk::Color;
using hk::GameObject;
using hk::Vec2;

// Sizes in canvas units of the world floor, for skeletons at Creature::kSkeletonScale standing on y = 0.
const Vec2 kEggBox{100.0f, 130.0f};
const Vec2 kBabyBox{150.0f, 160.0f};
const Vec2 kAdultBox{200.0f, 220.0f};
const Vec2 kBubbleSize{200.0f, 150.0f};
const Vec2 kEggBubbleSpot{0.0f, 225.0f};
const Vec2 kBabyBubbleSpot{40.0f, 250.0f};
// Shared by the sleep timer and the gossip bubble, so the two would cover each other if shown
// together.
const Vec2 kAdultBubbleSpot{30.0f, 330.0f};
// Within the bubble (its centre at 0), the body sits above the tail.
const float kBubbleBodyMiddle = kBubbleSize.y * (0.5f - CreaturePictures::kBubbleBodyShare * 0.5f);
const Vec2 kTimerTextSize{180.0f, 54.0f};
const float kTimerFontSize = 46.0f;
const Vec2 kTimerBarSize{150.0f, 18.0f};
// Both icons are drawn about two wide to three high; the gossip emoji are round.
const Vec2 kIconSize{68.0f, 96.0f};
const Vec2 kEmojiSize{90.0f, 90.0f};
constexpr Color kTimerTextColor = PicturePainting::kInk;
constexpr Color kBarBack = Color::Rgb(222, 214, 238);
constexpr Color kBarFill = Color::Rgb(255, 150, 200);
constexpr Color kBarFillBottom = Color::Rgb(240, 100, 170);

constexpr const char* kTimerTextName = "TimerText";
constexpr const char* kTimerBarName = "TimerBar";
constexpr const char* kTimerBarFillName = "TimerBarFill";
constexpr const char* kIconName = "Icon";

// The scale sits on a child object and not on the form itself, so the trigger box and the bubbles
// keep their sizes in canvas units.
hk::SkeletonAnimator& AddSkeleton(GameObject& _parent, const char* _name,
                                  const std::shared_ptr<const hk::SkeletonData>& _data) {
    GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    o.SetLocalScale({Creature::kSkeletonScale, Creature::kSkeletonScale});
    auto& animator = o.AddComponent<hk::SkeletonAnimator>();
    animator.SetSkeletonData(_data);
    return animator;
}

// What every form carries: the tag, the trigger volume, the sound player and the skeleton.
template <class Form>
Form& AddBody(GameObject& _o, Vec2 _box, const std::shared_ptr<const hk::SkeletonData>& _skeleton) {
    _o.SetTag(Form::kTag);
    // The box is centred half its height up so that it stands on the floor: the egg's box, 130
    // high, is centred at 65 and spans 0 to 130.
    _o.AddComponent<hk::TriggerBox>(_box, Vec2{0.0f, _box.y * 0.5f});
    auto& audio = _o.AddComponent<hk::AudioPlayer>();
    auto& form = _o.AddComponent<Form>();
    // The form is already constructed when these fields are set, so its constructor cannot use
    // them.
    form.audioSource = audio;
    form.anims = AddSkeleton(_o, CreatureTemplates::kSkeletonName, _skeleton);
    return form;
}

hk::Image& AddImage(GameObject& _parent, const char* _name, Vec2 _center, Vec2 _size) {
    GameObject& o = _parent.GetRuntime().CreateObject(_name, &_parent);
    o.SetLocalPosition(_center);
    auto& image = o.AddComponent<hk::Image>();
    hk::RectTransform::On(o).SetSizeDelta(_size);
    return image;
}

// Hidden until the form shows it.
GameObject& AddBubble(GameObject& _parent, Vec2 _spot,
                      const char* _name = CreatureTemplates::kSpeechBubbleName) {
    hk::Image& bubble = AddImage(_parent, _name, _spot, kBubbleSize);
    bubble.picture = CreaturePictures::kSpeechBubble;
    bubble.Object().SetActive(false);
    return bubble.Object();
}

// The time left and a bar that fills as it runs out, in a bubble's body.
struct Countdown {
    // Both refer to components on the bubble's child objects, which own them; the struct only
    // carries them to the builder that fills the form's fields.
    hk::Text& text;
    hk::Image& fill;
};
Countdown AddCountdown(GameObject& _bubble) {
    GameObject& text = _bubble.GetRuntime().CreateObject(kTimerTextName, &_bubble);
    text.SetLocalPosition({0.0f, kBubbleBodyMiddle + 14.0f});
    auto& timerText = text.AddComponent<hk::Text>();
    hk::RectTransform::On(text).SetSizeDelta(kTimerTextSize);
    timerText.fontSize = kTimerFontSize;
    timerText.bold = true;
    timerText.color = kTimerTextColor;

    // Text and bar share the bubble's body without touching: measured from its middle, the text
    // runs from 41 above to 13 below and the bar from 17 to 35 below.
    const Vec2 barSpot{0.0f, kBubbleBodyMiddle - 26.0f};
    hk::Image& back = AddImage(_bubble, kTimerBarName, barSpot, kTimerBarSize);
    back.color = kBarBack;
    // Half the height of 18 is a radius of 9, which rounds the ends into half circles.
    back.cornerRadius = kTimerBarSize.y * 0.5f;
    hk::Image& fill = AddImage(_bubble, kTimerBarFillName, barSpot, kTimerBarSize);
    fill.color = kBarFill;
    fill.bottomColor = kBarFillBottom;
    fill.cornerRadius = kTimerBarSize.y * 0.5f;
    fill.fillAmount = 0.0f;
    return {timerText, fill};
}

void BuildEgg(GameObject& _o, const CreatureLooks& _looks) {
    auto& egg = AddBody<EggCreature>(_o, kEggBox, _looks.egg);
    // The burst is a second skeleton on its own child object, so it can play without disturbing
    // the egg's own animation.
    hk::SkeletonAnimator& sparkles = AddSkeleton(_o, CreatureTemplates::kHatchEffectName, _looks.hatchEffect);
    // The sparkles burst over the egg; touches go through them to the egg.
    sparkles.raycastTarget = false;
    egg.vfxAnims = sparkles;

    GameObject& bubble = AddBubble(_o, kEggBubbleSpot);
    egg.speechBubble = bubble;
    const Countdown countdown = AddCountdown(bubble);
    egg.timerTxt = countdown.text;
    egg.timerBarImg = countdown.fill;
}

void BuildBaby(GameObject& _o, const CreatureLooks& _looks) {
    auto& baby = AddBody<BabyCreature>(_o, kBabyBox, _looks.baby);
    // The order counts, as the icons are told apart by position: the bottle is first, the grow
    // arrow second.
    baby.icons = {CreaturePictures::kBottle, CreaturePictures::kGrowArrow};
    GameObject& bubble = AddBubble(_o, kBabyBubbleSpot);
    baby.speechBubble = bubble;
    baby.speechBubbleIcon = AddImage(bubble, kIconName, {0.0f, kBubbleBodyMiddle}, kIconSize);
}

void BuildAdult(GameObject& _o, const CreatureLooks& _looks) {
    auto& adult = AddBody<AdultCreature>(_o, kAdultBox, _looks.adult);
    adult.trash = PickupTemplates::Trash();

    // The timer needs a name of its own because the gossip bubble below hangs on the same object
    // under the default name.
    GameObject& timer = AddBubble(_o, kAdultBubbleSpot, CreatureTemplates::kSleepTimerName);
    const Countdown countdown = AddCountdown(timer);
    adult.sleepTimer = timer;
    adult.sleepTimerTxt = countdown.text;
    adult.sleepTimerBarImg = countdown.fill;

    GameObject& bubble = AddBubble(_o, kAdultBubbleSpot);
    adult.gossipStats.speechBubble = bubble;
    adult.gossipStats.sprite = AddImage(bubble, kIconName, {0.0f, kBubbleBodyMiddle}, kEmojiSize);
}

}  // namespace

// Loads the files in the listed order and stops at the first that fails, returning null looks and
// that file's error, so the caller does not get a partly filled set.
CreatureLooks::Result CreatureLooks::Load(const std::filesystem::path& _directory) {
    hk::SkeletonLibrary library(_directory);
    auto looks = std::make_shared<CreatureLooks>();
    // Each pair ties a field to its file. A new skeleton field needs a pair here too, or it would
    // stay unset without an error.
    for (auto [field, file] :
         {std::pair{&looks->egg, kEggFile}, std::pair{&looks->hatchEffect, kHatchEffectFile},
          std::pair{&looks->baby, kBabyFile}, std::pair{&looks->adult, kAdultFile}}) {
        const hk::SkeletonJson::Result& loaded = library.Load(file);
        if (!loaded) return {nullptr, loaded.error};
        *field = loaded.data;
    }
    return {std::move(looks), {}};
}

// Each builder holds its own share of _looks, so the skeletons live as long as any of the three
// does. The pointer is followed only when a builder runs, so the null looks of a failed Load would
// go unnoticed here; check Load's error before calling this.
CreatureData::CreatureLevels CreatureTemplates::Make(std::shared_ptr<const CreatureLooks> _looks) {
    return {{EggCreature::kFormName, [_looks](GameObject& _o) { BuildEgg(_o, *_looks); }},
            {BabyCreature::kFormName, [_looks](GameObject& _o) { BuildBaby(_o, *_looks); }},
            {AdultCreature::kFormName, [_looks](GameObject& _o) { BuildAdult(_o, *_looks); }}};
}

}  // namespace herd
