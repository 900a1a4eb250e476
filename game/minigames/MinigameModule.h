// What a minigame brings to the game, in one place: the content it reads, the pictures and sounds it
// makes, its part of the main scene, its menus, its entry on the minigame select and its collection tabs,
// the events it listens to and how the self-playing tour plays it. The game builds every minigame in
// MinigameModules' list through this and names none of them; a new minigame is its folder and one line in
// that list.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKey.h"
#include "game/ui/MinigameMenus.h"

namespace hk {
class Button;
class GameObject;
class SkeletonData;
}  // namespace hk

namespace herd {

class ContentField;
class MenuManager;
class Minigame;
struct Content;

// The self-playing tour's finger, as a minigame's player uses it.
class MinigameFinger {
public:
    virtual ~MinigameFinger() = default;
    virtual void Tap(hk::Vec2 _screen) = 0;
    // Taps a button that is on screen and can be pressed; false when it cannot.
    virtual bool TapShown(const hk::Button* _button) = 0;
    // Set when the next look should come at once instead of after a pause.
    bool hurry = false;
};

// What it adds to the menus (its name, pictures, menus, entry and collection tabs) is the MinigameMenus part,
// which the scene hands the menus.
struct MinigameModule : MinigameMenus {
    using Skeleton = std::shared_ptr<const hk::SkeletonData>;

    // Its list in the content file, read after the play objects into Content::miniGames.
    const char* contentField = "";
    std::function<std::any(const ContentField& _field, const Content& _content)> readContent;
    // Its saved keys, {key, type, default, range}: the save's table reads them with the game's own.
    std::vector<SavedKey> savedKeys;
    // Its music, made in code on first use and shared from then on.
    std::function<hk::ClipPtr()> theme;
    // Builds its root object, hidden, under _holder, from what it read of the content; _adult is the
    // grown creature's skeleton.
    std::function<Minigame&(hk::GameObject& _holder, const std::any& _content, Skeleton _adult)> buildScene;
    // The game manager has just registered it under _kind: it fills the manager's forwards and subscribes
    // to the events it listens to.
    std::function<void(GameManager& _game, Minigame& _minigame)> join;
    // Once the menus stand: what they show of the creatures.
    std::function<void(MenuManager& _menus, Skeleton _adult)> dressMenus;
    // The tour: one touch towards winning _level (and back to the world), one touch towards the world.
    std::function<std::string(MinigameFinger& _finger, int _level)> playToWin;
    std::function<std::string(MinigameFinger& _finger)> leave;
};

// The game's minigames, in their GameManager::MiniGames order, then any added while a test runs.
class MinigameModules {
public:
    static std::span<const MinigameModule* const> All();
    // What each adds to the menus, in the same order, as the menu factory takes it.
    static std::vector<const MinigameMenus*> Menus() { return {All().begin(), All().end()}; }
    static const MinigameModule& Of(GameManager::MiniGames _kind);
    static GameManager::MiniGames KindAt(size_t _index) {
        return static_cast<GameManager::MiniGames>(_index);
    }

    // A module added after the game's own, for as long as the handle lives; the next main scene built
    // has it.
    class Added {
    public:
        explicit Added(GameManager::MiniGames _kind) : kind(_kind) {}
        Added(const Added&) = delete;
        Added& operator=(const Added&) = delete;
        ~Added();
        const GameManager::MiniGames kind;
    };
    [[nodiscard]] static Added Add(const MinigameModule& _module);
};

}  // namespace herd
