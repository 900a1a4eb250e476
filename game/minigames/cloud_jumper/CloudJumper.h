// The Cloud Jumper minigame: a creature climbs rows of clouds, one row up and one column left or right at
// a tap. Landing on a shown cloud that is not thin scores a point and picks up its coin; an empty column,
// a thin cloud, the side of the screen or a damaged or broken cloud giving way makes it fall and ends the
// run. A finite level is won on its last row and pays its reward; the endless level goes on until a fall.
// Ten layer objects show the rows: those that drop below the screen are moved up and refilled.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Minigame.h"
#include "game/minigames/cloud_jumper/CJLevelData.h"

namespace herd {

class Cloud;
class CloudLayer;
class MenuCloudJump;

class CloudJumper : public Minigame {
public:
    struct Level {
        enum class RewardsType { InteractableObject = 0, Coins = 1, None = 2 };
        bool isInfinite = false;
        int layerAmount = 10;  // rows of a finite level, at least ten
        RewardsType rewardType = RewardsType::None;
        int rewardAmount = 0;       // coins, for a Coins reward
        int interactableObjNo = 0;  // the game manager's play object, for an InteractableObject reward
    };

    static constexpr int kPoolSize = 10;
    // Local units: rows stand this far apart; the columns sit at -640, -320, 0, 320 and 640.
    static constexpr float kRowHeight = 200.0f;
    static constexpr float kColumnWidth = 320.0f;
    static constexpr float kStartY = -300.0f;
    static constexpr float kFirstJump = 300.0f;
    static constexpr float kJumpSeconds = 0.55f;
    // A layer whose world height is below this has dropped off the bottom of the screen: five scene units.
    static constexpr float kOffScreenY = -540.0f;

    static constexpr const char* kJumpLog = "JUMP";
    static constexpr const char* kCheckJumpLog = "CheckJumpIsValid";
    static constexpr const char* kLayerName = "Cloud Layer ";
    static constexpr const char* kJumpingAnimation = "JumpingAnimation";
    static constexpr const char* kHappyAnimation = "Happy";
    // A gentle run gives a child this many times longer on a cloud that is giving way.
    static constexpr float kGentleStretch = 3.0f;

    // Set on the scene; the climber's skeleton only when there is one to draw.
    hk::Ref<hk::GameObject> moveSpace;
    hk::Ref<hk::GameObject> layerParent;
    hk::Template layerTemplate;
    std::vector<Level> levelsData;
    hk::Ref<hk::GameObject> creature;
    hk::Ref<hk::SkeletonAnimator> creatureAnim;
    hk::Ref<hk::Rigidbody> creatureRB;

    std::unique_ptr<CJLevelData> levelData;
    std::vector<hk::Ref<hk::GameObject>> layersPool;
    int level = 0;
    int levels = 0;
    int step = 0;
    hk::Ref<CloudLayer> collidedLayer;
    hk::Ref<Cloud> collidedCloud;
    hk::Vec2 _creatureEnd, _cameraEnd;
    bool jumping = false;
    bool alive = false;
    int coinsCollected = 0;
    int infiniteStep = 0;
    int infiniteTens = 0;
    CJLevelData::Layers infiniteLayers;

    void StartGame() override;
    // Every way back to the world takes the run down.
    void EndGame() override { ResetGame(); }
    void JumpLeft();
    void JumpRight();
    void ResetGame();
    // A fallen creature stands again on its last landing, every shown cloud of that row made solid; score,
    // coins and progress stay. The rewarded advert for a continue calls this.
    void ContinueGame();
    // Counts the runs started and taken down: an offer made during one run is stale in any other.
    int RunNumber() const { return runNumber_; }
    // Whether run _run is still the one on screen and its creature has fallen, so it can be carried on.
    bool CanContinue(int _run) const { return _run == runNumber_ && runOver_ && !alive; }
    void RestartGame();
    // The level of the current run.
    const Level& CurrentLevel() const;
    // Whether this run has ended (won or fallen) and is waiting on its result panel.
    bool RunOver() const { return runOver_; }
    // Whether this run plays gently (the saved setting as the run started): clouds take longer to give
    // way and the jump buttons show which side has a cloud to land on.
    bool Gentle() const { return gentle_; }
    // How many times longer than usual a cloud of this run takes to collapse.
    float CollapseStretch() const { return gentle_ ? kGentleStretch : 1.0f; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // What the scene builder always sets, checked as a run starts: a miswired scene stops with the name.
    void ExpectWired() const;
    MenuCloudJump& PlayPanel() const;
    void StartInfiniteGame();
    void SpawnLayer();
    void RequestJump(float _x);
    hk::Routine Jump(float _x, float _y);
    void CheckJumpIsValid();
    void InifniteGen();
    void CheckWin(bool _alive);
    hk::Routine CheckCloudCollapse();
    void CheckLayersOffScreen();
    void RepositionLayer(hk::GameObject& _layer);
    void Fall();
    // Tells the play panel which jumps land on a cloud, on a gentle run while the creature stands.
    void MarkLandingSides();
    // The rows below the creature drop under the jump buttons: their outer lanes are cleared.
    void ClearLanesBelow();
    void OnAnimationComplete(const std::string& _name);

    hk::Vec2 _lastCreatureEnd, _lastCameraEnd;
    // The row of the last landing, which a continue makes solid again: not the gap fallen into.
    hk::Ref<CloudLayer> lastLandedLayer_;
    // What the ends of this run have paid already: a continued run that ends again pays only the rest.
    int coinsPaid_ = 0;
    int runNumber_ = 0;
    bool runOver_ = false;
    bool gentle_ = false;
    hk::RoutineHandle jump_;
    hk::RoutineHandle watcher_;
    hk::Subscription completeListener_;
};

}  // namespace herd
