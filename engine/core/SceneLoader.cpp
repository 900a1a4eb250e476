/*
 * Builds a scene by running its steps against an inactive holder object, then swaps it in by
 * destroying the other roots and moving the holder's children up to be roots. Load does all of
 * this in one call, while LoadAsync leaves the operation pending for Poll to advance.
 */
#include "engine/core/SceneLoader.h"

#include <cassert>

#include "engine/core/Runtime.h"

namespace hk {

float SceneLoader::Operation::Progress() const {
    if (done_) return 1.0f;
    // A scene with no steps also ends here, which keeps the division below from dividing by zero.
    // With 2 of 4 steps built, the result is 0.45.
    if (built_ >= steps_.size()) return kHeldProgress;  // exactly, so that a check against it holds
    return kHeldProgress * (static_cast<float>(built_) / static_cast<float>(steps_.size()));
}

void SceneLoader::Register(std::string _name, Builder _builder) {
    builders_[std::move(_name)] = std::move(_builder);
}

bool SceneLoader::Has(std::string_view _name) const { return builders_.find(_name) != builders_.end(); }

bool SceneLoader::Load(std::string_view _name) {
    assert(runtime_.CurrentPhase() == Runtime::Phase::Idle &&
           "Load runs between frames; use LoadAsync in a frame");
    Runtime::Use use(runtime_);  // the builders reach the game's managers and saved data
    auto op = Begin(_name);
    if (!op) return false;
    while (op->built_ < op->steps_.size() && op->holder_) op->steps_[op->built_++](*op->holder_);
    Activate(*op);
    return true;
}

std::shared_ptr<SceneLoader::Operation> SceneLoader::LoadAsync(std::string_view _name) {
    auto op = Begin(_name);
    if (op) pending_ = op;
    return op;
}

std::shared_ptr<SceneLoader::Operation> SceneLoader::Begin(std::string_view _name) {
    auto builder = builders_.find(_name);
    if (builder == builders_.end()) return nullptr;
    // Comes after the lookup, so asking for an unknown scene leaves a pending load untouched.
    Cancel();
    auto op = std::make_shared<Operation>();
    op->name_ = std::string(_name);
    GameObject& holder = runtime_.CreateObject("Loading " + op->name_);
    holder.SetActive(false);
    op->holder_ = holder;
    op->steps_ = builder->second();
    return op;
}

void SceneLoader::Poll() {
    if (!pending_) return;
    Operation& op = *pending_;
    if (!op.holder_) {  // someone removed the half-built scene
        pending_.reset();
        return;
    }
    if (op.built_ < op.steps_.size()) {
        op.steps_[op.built_++](*op.holder_);
        return;
    }
    if (!op.allowActivation_) return;
    // Keeps the operation alive while op refers to it, and empties pending_ first, so a handler
    // that begins another load during activation does not cancel this one.
    auto keep = std::move(pending_);
    Activate(op);
}

void SceneLoader::Activate(Operation& _op) {
    GameObject* holder = _op.holder_.Get();
    if (!holder) return;
    for (const auto& root : runtime_.Roots())
        if (root.get() != holder) runtime_.Destroy(*root);
    // The old scene is gone before any object of the new one wakes.
    runtime_.FlushDestroyed();
    // The new scene's roots come up in the order they were built.
    while (holder->ChildCount() > 0) holder->Child(0)->SetParent(nullptr, false);
    runtime_.Destroy(*holder);
    runtime_.FlushDestroyed();
    _op.done_ = true;
    activeScene_ = _op.name_;
}

void SceneLoader::Cancel() {
    if (!pending_) return;
    if (GameObject* holder = pending_->holder_.Get()) runtime_.Destroy(*holder);
    pending_.reset();
}

}  // namespace hk
