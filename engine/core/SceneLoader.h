// Scenes by name, each made by a builder that returns the steps that build it. A background load runs one
// step per frame under a hidden holder, so nothing of the new scene comes alive while the current one
// plays on; once the load is allowed to activate, the current scene is removed and the new one comes up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace hk {

class GameObject;
class Runtime;

class SceneLoader {
public:
    // Builds part of a scene: new roots of the scene are made as children of _holder.
    using Step = std::function<void(GameObject& _holder)>;
    using Builder = std::function<std::vector<Step>()>;

    // A background load as its starter sees it.
    class Operation {
    public:
        // Held back from activation, a load stops at this progress until it is allowed to finish.
        static constexpr float kHeldProgress = 0.9f;

        // 0 to kHeldProgress while building, 1 once the scene is active.
        float Progress() const;
        bool IsDone() const { return done_; }
        void SetAllowSceneActivation(bool _allow) { allowActivation_ = _allow; }

    private:
        friend class SceneLoader;
        std::string name_;
        std::vector<Step> steps_;
        size_t built_ = 0;
        Ref<GameObject> holder_;
        bool allowActivation_ = true;
        bool done_ = false;
    };

    explicit SceneLoader(Runtime& _runtime) : runtime_(_runtime) {}

    void Register(std::string _name, Builder _builder);
    bool Has(std::string_view _name) const;
    // Replaces the current scene by the named one now; false when there is no such scene. Not for use
    // inside a frame: the scene being walked would vanish under it.
    bool Load(std::string_view _name);
    // Begins building the named scene in the background; null when there is no such scene. A second
    // background load replaces the first.
    std::shared_ptr<Operation> LoadAsync(std::string_view _name);
    // Called by the runtime once per frame, after everything else: the next build step of a background
    // load, or its activation once the steps are done and activation is allowed.
    void Poll();
    // The name of the scene last activated; empty before the first.
    const std::string& ActiveScene() const { return activeScene_; }

private:
    std::shared_ptr<Operation> Begin(std::string_view _name);
    void Activate(Operation& _op);
    void Cancel();

    Runtime& runtime_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::shared_ptr<Operation> pending_;
    std::string activeScene_;
};

}  // namespace hk
