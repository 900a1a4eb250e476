// The centre of the main scene: the creature records and the creatures alive in the world, the coins,
// the play objects, the breeding machine and the minigames, and the events through which what happens to
// them reaches the rooms above. The herd (game/creatures/Herd) places and adds the creatures, and the
// world's progress (game/world/WorldProgress) unlocks play objects and rebuilds the world at start.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CreatureData.h"
#include "game/core/Singleton.h"

namespace herd {

class BabyCreature;
class BreedingMachine;
class CloudJumper;
class Creature;
class DanceBattle;
class EggCreature;
class InteractableObject;
class Minigame;
class WorldController;

class GameManager : public Singleton<GameManager> {
public:
    // The game's own minigames, in the order of MinigameModules' list (a module added there takes the next
    // number).
    enum class MiniGames { CloudJumper = 0, DanceBattle = 1 };

    // Set on the scene.
    hk::Ref<WorldController> worldController;
    std::vector<CreatureData> creatures;  // creatures[i].ID == i
    hk::Ref<hk::GameObject> floor;
    hk::Ref<BreedingMachine> breedingMachine;
    std::vector<hk::Ref<InteractableObject>> interactableObjects;  // the bath at 0, the bed at 1
    int xDistanceLeft = -7000;
    int xDistanceRight = 13215;
    hk::Ref<hk::GameObject> overWorld;
    // Filled in by the two minigames when they register.
    hk::Ref<CloudJumper> cloudJumper;
    hk::Ref<DanceBattle> danceBattle;
    hk::Ref<hk::GameObject> agePage;

    std::vector<hk::Ref<Creature>> activeCreatures;
    // A creature came into the world after start-up: an egg given, bought or bred, or a creature grown
    // into its next form (raised once it is in activeCreatures).
    hk::Event<Creature&> creatureAppeared;
    // What the creatures go through, raised by the creatures themselves with their record's ID; the
    // tutorial, the world view and the analytics listen. A ready egg was tapped: its taps so far.
    hk::Event<int, int> eggTapped;
    // An egg's last tap started its hatch.
    hk::Event<int> hatched;
    // An egg still counting down was tapped: it asks for an advert that halves its wait.
    hk::Event<EggCreature&> hurryAsked;
    // A baby not ready to grow yet was tapped: the bottle, if it was tapped first, feeds it.
    hk::Event<BabyCreature&> babyTapped;
    // A baby grew up: raised once the adult has taken its place.
    hk::Event<int> grewUp;
    // The player bought the egg of this record in the shop.
    hk::Event<int> bought;
    // A play object was unlocked for the first time (a reward or the tour), still in its gift box.
    hk::Event<hk::GameObject&> playObjectUnlocked;
    // A minigame level was won: raised inside the win's saving group (what it pays and the level it opens
    // are written in the same transaction), so what a listener writes lands with them.
    hk::Event<MiniGames, int> levelWon;
    std::vector<hk::Ref<hk::GameObject>> activeTrash;
    int coins = 0;
    // The coins went up or down; carries the new total.
    hk::Event<int> coinsChanged;
    int playerAge = 0;

    void AddCoins(int _amount);
    // No lower bound: the total may go negative.
    void RemoveCoins(int _amount);

    // Each minigame kind registers its one instance here when the scene is built; see Minigame.h.
    void RegisterMiniGame(MiniGames _kind, Minigame& _miniGame);
    Minigame* MiniGame(MiniGames _kind) const;
    // Hides the world and shows and starts a minigame, or shows the world and hides the minigame.
    void EnableMiniGame(MiniGames _miniGame, bool _active);
    // The minigame being played, if any.
    std::optional<MiniGames> CurrentMiniGame() const { return currentMiniGame_; }
    // Every way out of a minigame ends here: the run is ended, the minigame hidden and the world shown, and
    // returnedToWorld raised. Does nothing while no minigame is played.
    void ReturnToWorld();
    // A minigame run was left and the world is shown again: the menus go back to the world view, the
    // world's own tune plays and every creature takes up what it was doing.
    hk::Event<MiniGames> returnedToWorld;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<hk::Ref<Minigame>> miniGames_;
    std::optional<MiniGames> currentMiniGame_;
    bool sawPaused_ = false;
};

}  // namespace herd
