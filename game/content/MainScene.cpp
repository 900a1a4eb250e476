/*
 * Builds the main scene in five steps run in order: the world, the play objects with the breeding
 * machine, the minigames and age page, the managers with the tutorial, and the menus. The steps
 * share one Parts record, into which earlier ones put references that later ones read, so their
 * order can't change freely. The managers step gathers most of these references into the
 * GameManager, and the last step joins the finished menus to the tutorial's fingers and the
 * offscreen arrows. Content, looks and settings are shared and read-only throughout.
 */
#include "game/content/MainScene.h"

#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AgePageLayout.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/content/BreedingPictures.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/WorldBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/Minigame.h"
#include "game/core/SaveKeeper.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/Herd.h"
#include "game/minigames/MinigameModule.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsStartUp.h"
#include "game/services/AudioManager.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/FeedingHint.h"
#include "game/ui/GrowHint.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/OffscreenArrow.h"
#include "game/ui/SaveNotices.h"
#include "game/world/BreedingMachine.h"
#include "game/world/EmojiPictures.h"
#include "game/world/GossipManager.h"
#include "game/world/InteractableObject.h"
#include "game/world/SceneryLayer.h"
#include "game/world/TapFinger.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "game/world/WorldProgress.h"

namespace herd {

namespace {

constexpr const char* kOverworldFingerName = "OverworldTapFinger";
constexpr const char* kTutorialCanvasName = "TutorialCanvas";
constexpr const char* kHandName = "Hand";
constexpr const char* kSkyCanvasName = "SkyCanvas";
constexpr const char* kSkyName = "Sky";
constexpr const char* kGroundName = "Ground";

constexpr hk::Color kSkyTop = hk::Color::Rgb(120, 200, 255);
constexpr hk::Color kSkyBottom = hk::Color::Rgb(214, 240, 255);
constexpr hk::Color kGrassTop = hk::Color::Rgb(126, 214, 96);
constexpr hk::Color kGrassBottom = hk::Color::Rgb(72, 168, 70);
// The ground runs on past the walking limits, so panning to an end never shows its edge.
constexpr float kGroundMargin = 2000.0f;
// Measured down from the floor line, so with the floor at -330 the grass ends 730 units below the
// screen's centre.
constexpr float kGroundDepth = 400.0f;
// The grass reaches up past the band the adults walk in (the higher on the floor, the further back), so
// that every one of them stands on it.
constexpr float kGrassTopY = 170.0f;
// The scenery bands, far to near: far hills with clouds, trees and fences on the skyline (both behind
// the grass), and flowers just below the skyline in front of it. The flowers move with the herd.
struct SceneryBand {
    const char* name;
    SceneryLayer::Kind kind;
    // How far the band goes along with the panning world: the values rise from far to near, and at
    // 1 the band moves with the world itself.
    float follow;
};
constexpr SceneryBand kFarScenery{"FarScenery", SceneryLayer::Kind::Hills, 0.3f};
constexpr SceneryBand kMiddleScenery{"MiddleScenery", SceneryLayer::Kind::Trees, 0.65f};
constexpr SceneryBand kNearScenery{"NearScenery", SceneryLayer::Kind::Flowers, 1.0f};
// Measured from the floor, unlike the other two bands' height, which is measured in the world
// container: -330 + 150 puts the flowers at -180, 20 below the skyline at -160.
constexpr float kFlowerY = 150.0f;

// The screen fingers sit over the menus and under the message box.
constexpr int kTutorialCanvasOrder = 15;
// Where the screen fingers point, in canvas units from the screen centre (y up), and their turn: the
// world view's buttons sit along the bottom, so those fingers hang from above pointing down at them.
struct ScreenFinger {
    const char* name;
    hk::Vec2 spot;
    float rotation;
};
// The fingertip is the pivot, so the turn swings the hand round the spot: at 180 degrees the hand
// lies above y -268 and the tip points down.
constexpr ScreenFinger kCreatureSelectButtonFinger{
    "CreatureSelectButtonTapFinger", {760.0f, -268.0f}, 180.0f};
constexpr ScreenFinger kMinigameSelectButtonFinger{
    "MinigameSelectButtonTapFinger", {560.0f, -268.0f}, 180.0f};
constexpr ScreenFinger kCreatureSelectFinger{"CreatureSelectTapFinger", {-300.0f, 0.0f}, 0.0f};
constexpr ScreenFinger kMinigameFinger{"MinigameTapFinger", {-300.0f, -60.0f}, 0.0f};
constexpr ScreenFinger kDanceBattleFinger{"DanceBattleTapFinger", {300.0f, -60.0f}, 0.0f};

constexpr const char* kFeedingHintName = "FeedingHint";
constexpr const char* kFeedingHintFingerName = "FeedingHintFinger";
constexpr const char* kFeedingHintBottleName = "FeedingHintBottle";
// As big as the world view's bottle, a little see-through: it is only a picture of the drag.
constexpr hk::Vec2 kFeedingHintBottleSize{150.0f, 150.0f};
constexpr hk::Color kFeedingHintBottleTint{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float kFeedingHintFingerTurn = -90.0f;
constexpr const char* kGrowHintName = "GrowHint";
constexpr const char* kGrowHintFingerName = "GrowHintFinger";

// What one step builds and a later one refers to.
struct Parts {
    // A reference is empty until its step has run. The play objects need the floor and the
    // tutorial needs the world container, and both are dereferenced directly, so the world step
    // must come first.
    hk::Ref<hk::GameObject> overWorld;
    hk::Ref<hk::GameObject> worldContainer;
    hk::Ref<hk::GameObject> floor;
    hk::Ref<WorldController> worldController;
    hk::Ref<TutorialManager> tutorial;
    std::vector<hk::Ref<InteractableObject>> interactableObjects;
    hk::Ref<BreedingMachine> breedingMachine;
    std::vector<hk::Ref<Minigame>> miniGames;  // in MinigameModules' order
    hk::Ref<hk::GameObject> agePage;
};

// Locked things are built hidden: unlocking shows them, so their own start-up runs after they are packed.
hk::GameObject& Hidden(hk::Runtime& _rt, const std::string& _name, hk::GameObject& _parent) {
    hk::GameObject& o = _rt.CreateObject(_name, &_parent);
    o.SetActive(false);
    return o;
}

// _parent decides where the band hangs and what _y is measured from, while _world is the object
// the layer follows. The two differ for the flowers, which hang on the floor but follow the
// container.
void AddScenery(hk::GameObject& _parent, hk::GameObject& _world, const SceneryBand& _band, float _y,
                float _left, float _right) {
    hk::GameObject& o = _parent.GetRuntime().CreateObject(_band.name, &_parent);
    o.SetLocalPosition({0.0f, _y});
    auto& layer = o.AddComponent<SceneryLayer>();
    layer.kind = _band.kind;
    layer.follow = _band.follow;
    layer.world = _world;
    layer.left = _left;
    layer.right = _right;
}

// The areas stay put on screen while the world pans: a carried adult held against one pans the world.
void BuildScreenEdges(hk::GameObject& _overWorld) {
    // The area's centre, half its own width in from the screen's edge: on a reference width of
    // 1920 that is (1920 - 120) / 2 = 900, and the area covers 840 to 960.
    const float x = (hk::kReferenceWidth - MainScene::kScreenEdgeWidth) * 0.5f;
    for (auto [name, side] : {std::pair{AdultCreature::kScreenLeftName, -1.0f},
                              std::pair{AdultCreature::kScreenRightName, 1.0f}}) {
        // Hung on the overworld rather than on the container inside it, since the container is
        // what pans. The tag is shared by both sides and the name tells left from right.
        hk::GameObject& edge = _overWorld.GetRuntime().CreateObject(name, &_overWorld);
        edge.SetTag(AdultCreature::kScreenEdgeTag);
        edge.SetLocalPosition({side * x, 0.0f});
        edge.AddComponent<hk::TriggerBox>(hk::Vec2{MainScene::kScreenEdgeWidth, hk::kReferenceHeight});
    }
}

void BuildWorld(hk::GameObject& _holder, const Content& _content, Parts& _parts) {
    hk::Runtime& rt = _holder.GetRuntime();
    hk::GameObject& skyObject = rt.CreateObject(kSkyCanvasName, &_holder);
    skyObject.AddComponent<hk::Canvas>();
    hk::GameObject& skyImage = rt.CreateObject(kSkyName, &skyObject);
    hk::RectTransform::On(skyImage).FillParent();
    auto& sky = skyImage.AddComponent<hk::Image>();
    sky.color = kSkyTop;
    sky.bottomColor = kSkyBottom;
    sky.raycastTarget = false;

    hk::GameObject& overWorld = rt.CreateObject(MainScene::kOverWorldName, &_holder);
    hk::GameObject& container = rt.CreateObject(MainScene::kWorldContainerName, &overWorld);
    _parts.worldController = WorldBuilder::MakePannable(container);
    // Limits of -1000 and 3000 give a ground from -3000 to 5000: 8000 wide with its middle at
    // 1000, since the limits need not lie evenly about zero.
    const float left = static_cast<float>(_content.xDistanceLeft) - kGroundMargin;
    const float right = static_cast<float>(_content.xDistanceRight) + kGroundMargin;
    const float skyline = MainScene::kFloorY + kGrassTopY;
    AddScenery(container, container, kFarScenery, skyline, left, right);
    AddScenery(container, container, kMiddleScenery, skyline, left, right);
    hk::GameObject& floor = rt.CreateObject(MainScene::kFloorName, &container);
    floor.SetLocalPosition({0.0f, MainScene::kFloorY});
    hk::GameObject& groundObject = rt.CreateObject(kGroundName, &floor);
    hk::RectTransform& ground = hk::RectTransform::On(groundObject);
    // With the pivot at the top centre the position sets the grass's upper edge, and the height
    // runs down from there: 170 above the floor line and 400 below it, 570 in all.
    ground.SetPivot({0.5f, 1.0f});
    ground.SetSizeDelta({right - left, kGroundDepth + kGrassTopY});
    groundObject.SetLocalPosition({(left + right) * 0.5f, kGrassTopY});
    auto& grass = groundObject.AddComponent<hk::Image>();
    grass.color = kGrassTop;
    grass.bottomColor = kGrassBottom;
    grass.raycastTarget = false;
    AddScenery(floor, container, kNearScenery, kFlowerY, left, right);
    BuildScreenEdges(overWorld);
    _parts.overWorld = overWorld;
    _parts.worldContainer = container;
    _parts.floor = floor;
}

void BuildPlayObjects(hk::GameObject& _holder, const Content& _content, const WorldLooks& _looks,
                      Parts& _parts) {
    BreedingPictures::Register(_holder.GetRuntime().Pictures(), _looks, _content.creatures);
    OffscreenArrow::RegisterGiftPicture(_holder.GetRuntime().Pictures(), _looks.giftBox);
    // The floor from the world step is the parent here, and the list keeps the content's order, in
    // which it later goes to the GameManager.
    for (const Content::PlayObject& entry : _content.interactableObjects)
        _parts.interactableObjects.emplace_back(WorldBuilder::BuildPlayObject(*_parts.floor, entry, _looks));
    _parts.breedingMachine = WorldBuilder::BuildBreedingMachine(*_parts.floor, _content, _looks);
}

void BuildMiniGamesAndAgePage(hk::GameObject& _holder, const Content& _content, const CreatureLooks& _looks,
                              const Settings& _settings, Parts& _parts) {
    hk::Runtime& rt = _holder.GetRuntime();
    const auto modules = MinigameModules::All();
    // Modules and the content's minigames are matched by position. The at() call throws when the
    // content lists fewer minigames than there are modules.
    for (size_t i = 0; i < modules.size(); ++i)
        _parts.miniGames.emplace_back(
            modules[i]->buildScene(_holder, _content.miniGames.at(i), _looks.adult));
    _parts.agePage = AgePageLayout::BuildSliderPage(rt, &_holder, _settings).Parent;
    AgePageLayout::BuildYearPage(rt, &_holder);
}

// A hidden finger with its bobbing hand; the finger's top centre is the point it touches.
hk::GameObject& Finger(hk::Runtime& _rt, const char* _name, hk::GameObject& _parent) {
    hk::GameObject& finger = Hidden(_rt, _name, _parent);
    hk::RectTransform& rect = hk::RectTransform::On(finger);
    rect.SetSizeDelta(TapFinger::kSize);
    // Sharing the tutorial's pivot makes the object's position the fingertip, so callers can place
    // and turn a finger without working out the hand's size.
    rect.SetPivot(TutorialManager::kPlayObjectFingerPivot);
    hk::GameObject& hand = _rt.CreateObject(kHandName, &finger);
    hk::RectTransform::On(hand).FillParent();
    auto& picture = hand.AddComponent<hk::Image>();
    picture.picture = TapFinger::kPicture;
    picture.raycastTarget = false;
    // The hand is a child of its own so that it can bob while the finger's position, the point it
    // touches, stays put.
    finger.AddComponent<TapFinger>().hand = hand;
    return finger;
}

hk::Ref<hk::GameObject> Finger(hk::Runtime& _rt, const ScreenFinger& _where, hk::GameObject& _canvas) {
    hk::GameObject& finger = Finger(_rt, _where.name, _canvas);
    finger.SetLocalPosition(_where.spot);
    finger.SetLocalRotation(_where.rotation);
    return finger;
}

// Over the menus, so it can start on the world view's bottle: the faint bottle and a hand beside it,
// pointing at it, and steady, since it shows a drag.
void BuildFeedingHint(hk::Runtime& _rt, hk::GameObject& _canvas) {
    hk::GameObject& o = _rt.CreateObject(kFeedingHintName, &_canvas);
    // The hint's own object stays active and only the bottle and finger under it are hidden, so
    // the component can run and show them when a hint is due.
    auto& hint = o.AddComponent<FeedingHint>();
    hk::GameObject& bottleObject = Hidden(_rt, kFeedingHintBottleName, o);
    hk::RectTransform::On(bottleObject).SetSizeDelta(kFeedingHintBottleSize);
    auto& bottle = bottleObject.AddComponent<hk::Image>();
    bottle.picture = CreaturePictures::kBottle;
    bottle.color = kFeedingHintBottleTint;
    bottle.raycastTarget = false;
    hint.bottle = bottle;
    hk::GameObject& finger = Finger(_rt, kFeedingHintFingerName, o);
    finger.SetLocalRotation(kFeedingHintFingerTurn);
    // Finger has just added this component, so the pointer can't be null.
    finger.GetComponent<TapFinger>()->bobHeight = 0.0f;
    hint.finger = finger;
}

// In the world, so that it pans with the baby whose grow bubble it points at from beside.
void BuildGrowHint(hk::Runtime& _rt, hk::GameObject& _holder, hk::GameObject& _world) {
    auto& hint = _rt.CreateObject(kGrowHintName, &_holder).AddComponent<GrowHint>();
    // The finger goes under the world container while the hint that steers it stays outside, under
    // the tutorial's object.
    hk::GameObject& finger = Finger(_rt, kGrowHintFingerName, _world);
    finger.SetLocalRotation(GrowHint::kTurn);
    hint.finger = finger;
}

void BuildTutorial(hk::GameObject& _holder, Parts& _parts) {
    hk::Runtime& rt = _holder.GetRuntime();
    hk::GameObject& tutorialObject = rt.CreateObject(MainScene::kTutorialManagerName, &_holder);
    auto& tutorial = tutorialObject.AddComponent<TutorialManager>();
    // Kept for the menus step, which ties the fingers to screens that don't exist yet.
    _parts.tutorial = tutorial;
    // The overworld finger points at things in the world, so it pans with them.
    tutorial.overworldTapFinger = Finger(rt, kOverworldFingerName, *_parts.worldContainer);
    hk::GameObject& canvas = rt.CreateObject(kTutorialCanvasName, &tutorialObject);
    canvas.AddComponent<hk::Canvas>().SetSortOrder(kTutorialCanvasOrder);
    tutorial.creatureSelectButtonTapFinger = Finger(rt, kCreatureSelectButtonFinger, canvas);
    tutorial.minigameSelectButtonTapFinger = Finger(rt, kMinigameSelectButtonFinger, canvas);
    tutorial.creatureSelectTapFinger = Finger(rt, kCreatureSelectFinger, canvas);
    tutorial.minigameTapFinger = Finger(rt, kMinigameFinger, canvas);
    tutorial.danceBattleTapFinger = Finger(rt, kDanceBattleFinger, canvas);
    BuildFeedingHint(rt, canvas);
    BuildGrowHint(rt, tutorialObject, *_parts.worldContainer);
}

void BuildManagers(hk::GameObject& _holder, const Content& _content,
                   const CreatureData::CreatureLevels& _forms, Parts& _parts) {
    hk::Runtime& rt = _holder.GetRuntime();
    auto& game = rt.CreateObject(MainScene::kGameManagerName, &_holder).AddComponent<GameManager>();
    game.Object().AddComponent<SaveKeeper>();
    game.Object().AddComponent<SaveNotices>();
    game.Object().AddComponent<Herd>();
    game.Object().AddComponent<WorldProgress>();
    game.worldController = _parts.worldController;
    game.creatures = _content.creatures;
    // The content is shared and read-only, so the forms go into the GameManager's own copy of the
    // records, and every creature gets the same set.
    for (CreatureData& record : game.creatures) record.levels = _forms;
    game.floor = _parts.floor;
    game.breedingMachine = _parts.breedingMachine;
    game.interactableObjects = _parts.interactableObjects;
    game.xDistanceLeft = _content.xDistanceLeft;
    game.xDistanceRight = _content.xDistanceRight;
    game.overWorld = _parts.overWorld;
    for (size_t i = 0; i < _parts.miniGames.size(); ++i) {
        // The list was filled in the modules' order, so its index gives the kind.
        const GameManager::MiniGames kind = MinigameModules::KindAt(i);
        game.RegisterMiniGame(kind, *_parts.miniGames[i]);
        // A module's join is optional and runs after its minigame is registered. It may count on
        // the world, floor, creatures and play objects being set, but the age page and the
        // tutorial come later, so it must not look for them.
        if (const MinigameModule& module = MinigameModules::Of(kind); module.join)
            module.join(game, *_parts.miniGames[i]);
    }
    game.agePage = _parts.agePage;

    BuildTutorial(_holder, _parts);

    rt.CreateObject(MainScene::kAudioManagerName, &_holder).AddComponent<AudioManager>();
    rt.CreateObject(MainScene::kVideoRewardHelperName, &_holder).AddComponent<VideoRewardHelper>();
    hk::GameObject& analytics = rt.CreateObject(MainScene::kAnalyticsManagerName, &_holder);
    analytics.AddComponent<AnalyticsManager>();
    analytics.AddComponent<AnalyticsStartUp>();
    rt.CreateObject(MainScene::kGossipManagerName, &_holder).AddComponent<GossipManager>().emojiis =
        EmojiPictures::Names();
}

// Each finger shows only while the screen it points into is the one on top, with no message box over it.
void TieFingers(TutorialManager& _tutorial, const MenuManager& _menus) {
    // Leaves the finger as it is when the finger, the menu or the TapFinger component is missing.
    const auto tie = [&_menus](const hk::Ref<hk::GameObject>& _finger, const IMenu* _menu) {
        if (!_finger || !_menu) return;
        auto* finger = _finger->GetComponent<TapFinger>();
        if (!finger) return;
        // The test is stored in the finger and asked after this function has returned, so it holds
        // references of its own rather than the outer lambda's _menus. If the screen or the menu
        // manager has gone, the answer is no.
        finger->onTop = [menus = hk::Ref<const MenuManager>(&_menus), screen = hk::Ref<const IMenu>(_menu)] {
            const IMenu* menu = screen.Get();
            // With the minigame screen open over the world view, CurrentMenu is the minigame
            // screen, so the world view's fingers answer false and the minigame fingers true,
            // provided its panel is showing and no message is up.
            return menu && menus && menus->CurrentMenu() == menu && menu->IsPanelShowing() &&
                   !MessageBox::Instance().IsShowingDialog();
        };
    };
    const IMenu* world = _menus.worldViewMenu.Get();
    // The overworld finger belongs to the world view too, though it hangs in the world and not on
    // the tutorial canvas.
    tie(_tutorial.overworldTapFinger, world);
    tie(_tutorial.creatureSelectButtonTapFinger, world);
    tie(_tutorial.minigameSelectButtonTapFinger, world);
    tie(_tutorial.creatureSelectTapFinger, _menus.creatureCollectionMenu.Get());
    tie(_tutorial.minigameTapFinger, _menus.miniGameSelectMenu.Get());
    tie(_tutorial.danceBattleTapFinger, _menus.miniGameSelectMenu.Get());
}

// The arrows to new creatures pan the world through its controller.
OffscreenArrow::WorldPan PanOf(hk::Ref<WorldController> _controller) {
    // Filled by position, so the order has to match WorldPan's fields: where the world stands now,
    // where it would stand with a given spot centred, and a glide to such a place. The arrows get
    // closures and need not know the controller.
    return {[_controller] { return _controller->world->LocalPosition().x; },
            [_controller](float _sceneX) { return _controller->CentredOn(_sceneX); },
            [_controller](float _x) { _controller->GlideTo(_x); }};
}

}  // namespace

hk::SceneLoader::Builder MainScene::Builder(std::shared_ptr<const Content> _content,
                                            std::shared_ptr<const CreatureLooks> _looks,
                                            std::shared_ptr<const WorldLooks> _worldLooks,
                                            std::shared_ptr<const Settings> _settings) {
    return [_content, _looks, _worldLooks, _settings] {
        // Made anew on each call of the builder, so loading the scene again doesn't see references
        // from the last time. The steps hold it jointly, and it goes when the last of them does.
        auto parts = std::make_shared<Parts>();
        return std::vector<hk::SceneLoader::Step>{
            [parts, _content](hk::GameObject& _holder) { BuildWorld(_holder, *_content, *parts); },
            [parts, _content, _worldLooks](hk::GameObject& _holder) {
                BuildPlayObjects(_holder, *_content, *_worldLooks, *parts);
            },
            [parts, _content, _looks, _settings](hk::GameObject& _holder) {
                BuildMiniGamesAndAgePage(_holder, *_content, *_looks, *_settings, *parts);
            },
            [parts, _content, _looks](hk::GameObject& _holder) {
                // Turns the looks into the object templates inside the step, so they are made
                // afresh each time the scene is built.
                BuildManagers(_holder, *_content, CreatureTemplates::Make(_looks), *parts);
            },
            [parts, _content, _looks, _settings](hk::GameObject& _holder) {
                CreatureTilePictures::Register(_holder.GetRuntime().Pictures(), _looks->egg, _looks->adult);
                MenuManager& menus = MenuFactory::Build(_holder.GetRuntime(), &_holder, _content->creatures,
                                                        *_settings, MinigameModules::Menus());
                // Runs after the menus are built, since the hook is handed the ready ones; modules
                // without it are passed over.
                for (const MinigameModule* module : MinigameModules::All())
                    if (module->dressMenus) module->dressMenus(menus, _looks->adult);
                menus.creatureCollectionMenu->NameParents(_content->breedingPairs, _content->creatures);
                OffscreenArrow& arrows =
                    OffscreenArrow::Build(*menus.worldViewMenu, PanOf(parts->worldController));
                // Called by the arrows after this step is over, so it holds a reference and tests
                // it; with the tutorial gone it gives an empty list.
                arrows.parentsToBring = [tutorial = parts->tutorial] {
                    return tutorial ? tutorial->ParentsToBring() : std::vector<Creature*>();
                };
                if (parts->tutorial) TieFingers(*parts->tutorial, menus);
            },
        };
    };
}

}  // namespace herd
