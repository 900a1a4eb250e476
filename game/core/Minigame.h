// A minigame played in place of the world. Each kind (its folder under game/minigames holds its menus,
// sounds, routines and the content it reads) registers its one instance with the game manager under its
// `GameManager::MiniGames` value; the game manager and the menus reach it only through this interface:
//
//   GameManager::EnableMiniGame(kind, true)   hides the world, shows the minigame's object, StartGame()
//   the app goes to the background and back   the game manager sees it and calls PauseGame(true / false)
//   GameManager::ReturnToWorld()              every way out (home, result panel, back key, main menu):
//                                             EndGame(), hide it, world back, then returnedToWorld brings
//                                             the world view, the main theme and the creatures back
//
// A minigame never shows the world itself: it calls GameManager::ReturnToWorld() and lets it do so.
#pragma once

#include "engine/core/Component.h"

namespace herd {

class Minigame : public hk::Component {
public:
    // The world has just been hidden and this object shown: begin a run.
    virtual void StartGame() = 0;
    // The run is left: stop its routines and take down what it built. Called once per way out, before the
    // world comes back; the object is hidden right after.
    virtual void EndGame() = 0;
    // The app went to the background (true) or came back to the foreground (false) during a run. No game
    // time passes in the background; a minigame that counts real time holds its count here.
    virtual void PauseGame(bool /*_paused*/) {}
};

}  // namespace herd
