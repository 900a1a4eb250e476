#include "game/minigames/cloud_jumper/CloudJumperPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Units.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudLayer.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"

namespace herd {

namespace {

// Rows closer than this on screen to where one is expected are that row.
constexpr float kRowTolerance = 50.0f;

bool Shown(const hk::Ref<hk::Button>& _button) {
    return _button && _button->Object().ActiveInHierarchy() && _button->Interactable();
}

// What the player sees of a cloud: whether the creature could stand on it, and whether it would rather not.
struct Cell {
    bool standable = false;
    bool crumbly = false;
};
using Row = std::array<Cell, CJLevelData::kColumns>;

Row Look(const CloudLayer& _layer) {
    Row row;
    for (size_t c = 0; c < row.size(); ++c) {
        const CloudLayer::Clouds& slot = _layer.slots[c];
        const Cloud* cloud = slot.cloud.Get();
        if (!slot.active || !cloud || !cloud->Object().ActiveSelf() || cloud->type == Cloud::Type::Thin)
            continue;
        row[c].standable = !cloud->collapsed;
        row[c].crumbly = cloud->type != Cloud::Type::Solid;
    }
    return row;
}

// The rows above the creature, nearest first, as long as they follow one another.
std::vector<Row> RowsAbove(const CloudJumper& _game) {
    std::vector<const hk::GameObject*> layers;
    const float feet = _game.creature->WorldPosition().y;
    for (const auto& layer : _game.layersPool)
        if (layer && layer->ActiveSelf() && layer->WorldPosition().y > feet + kRowTolerance)
            layers.push_back(layer.Get());
    std::sort(layers.begin(), layers.end(),
              [](const auto* _a, const auto* _b) { return _a->WorldPosition().y < _b->WorldPosition().y; });
    std::vector<Row> rows;
    float expected = feet + (_game.step == 0 ? CloudJumper::kFirstJump : CloudJumper::kRowHeight);
    for (const hk::GameObject* layer : layers) {
        if (std::abs(layer->WorldPosition().y - expected) > kRowTolerance) break;
        rows.push_back(Look(*layer->GetComponent<CloudLayer>()));
        expected += CloudJumper::kRowHeight;
    }
    return rows;
}

// Whether a climb from column _column of row _row reaches the highest row in sight.
bool Climbs(const std::vector<Row>& _rows, size_t _row, int _column) {
    if (_row + 1 >= _rows.size()) return true;
    for (int next : {_column - 1, _column + 1})
        if (next >= 0 && next < CJLevelData::kColumns &&
            _rows[_row + 1][static_cast<size_t>(next)].standable && Climbs(_rows, _row + 1, next))
            return true;
    return false;
}

// -1 for left, +1 for right: a cloud that holds still is better than one that crumbles.
int ChooseJump(const std::vector<Row>& _rows, int _column) {
    int best = 0;
    bool bestCrumbly = true;
    const int fallback = _column > 0 ? -1 : 1;
    for (int way : {-1, 1}) {
        const int next = _column + way;
        if (_rows.empty() || next < 0 || next >= CJLevelData::kColumns) continue;
        const Cell& cell = _rows[0][static_cast<size_t>(next)];
        if (!cell.standable || !Climbs(_rows, 0, next)) continue;
        if (best == 0 || (bestCrumbly && !cell.crumbly)) {
            best = way;
            bestCrumbly = cell.crumbly;
        }
    }
    return best == 0 ? fallback : best;
}

}  // namespace

std::string CloudJumperPlayer::WinLevel(MinigameFinger& _finger) {
    MenuManager& menus = MenuManager::Instance();
    if (GameManager::Instance().CurrentMiniGame() != GameManager::MiniGames::CloudJumper) {
        const MenuMinigameSelect* select = menus.miniGameSelectMenu.Get();
        if (select && select->IsPanelShowing()) {
            if (!_finger.TapShown(select->GameButton(GameManager::MiniGames::CloudJumper)))
                return "Cloud Jumper to be playable on the minigame select";
            return "pressed Cloud Jumper";
        }
        const MenuWorldView* view = menus.worldViewMenu.Get();
        if (!view || !_finger.TapShown(view->minigamesBtn.Get())) return "the world view's minigames button";
        return "opened the minigame select";
    }

    const CloudJumper& game = *GameManager::Instance().cloudJumper;
    const MenuCloudJumpEnd* end = menus.cloudJumpEndMenu.Get();
    if (end && end->IsPanelShowing()) {
        // Won or fallen, the way on is the world: a fall is tried again from there.
        if (!_finger.TapShown(end->homeBtn.Get())) return "the result panel's home button";
        return game.alive ? "won the level; back to the world" : "fell; back to the world to try again";
    }
    if (game.jumping || game.RunOver()) {
        _finger.hurry = true;
        return "the creature to land";
    }
    const MenuCloudJump* panel = menus.cloudJumpMenu.Get();
    if (!panel || !Shown(panel->leftBtn) || !Shown(panel->rightBtn)) return "the jump buttons";
    const int column =
        static_cast<int>(std::lround(game.creature->LocalPosition().x / CloudJumper::kColumnWidth)) + 2;
    const std::vector<Row> rows = RowsAbove(game);
    // The first jump goes straight up whichever button is pressed.
    // With no way on in sight the creature jumps anyway, falls, and the level is tried again.
    const int way = game.step == 0 ? 1 : ChooseJump(rows, column);
    _finger.TapShown(way < 0 ? panel->leftBtn.Get() : panel->rightBtn.Get());
    _finger.hurry = true;
    return way < 0 ? "jumped left" : "jumped right";
}

}  // namespace herd
