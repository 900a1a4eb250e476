// Plays a skeleton's animations on numbered tracks (higher tracks pose over lower ones) and raises the
// events start, interrupt, end, dispose and complete.
//
// Event order: replacing an entry raises dispose for anything queued behind it, then interrupt, end and
// dispose of the replaced entry, then start of the new one. Events are raised before the call that caused
// them returns; a call made from inside an event listener has its events raised right after that listener
// returns, so listeners always see events one at a time and in order. complete is raised at the end of
// every cycle of a looping entry, and once when a non-looping entry reaches its end (it then holds its last
// frame until replaced).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace hk {

class Log;
class Skeleton;

class AnimationState {
public:
    // The animation an entry of SetEmptyAnimation plays: no keys, no length; the track shows the setup pose.
    static constexpr std::string_view kEmptyAnimationName = "<empty>";
    // Tracks 0 to kMaxTracks - 1 exist; a call naming another is reported and ignored.
    static constexpr int kMaxTracks = 16;

    Event<TrackEntry&> start;
    Event<TrackEntry&> interrupt;
    Event<TrackEntry&> end;
    Event<TrackEntry&> dispose;
    Event<TrackEntry&> complete;

    AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Drops every entry (raising end and dispose) and plays animations of the new data from now on.
    void SetData(std::shared_ptr<const SkeletonData> _data);
    const SkeletonData* Data() const { return data_.get(); }
    // Where unknown names and tracks are reported.
    void SetLog(Log* _log) { log_ = _log; }

    // Replaces what the track plays. Returns the new entry, or nullptr (state unchanged) for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int _track, std::string_view _name, bool _loop);
    // Queues an animation to start _delay seconds after the end of the current cycle of the last entry on the
    // track (a negative delay starts it that much earlier); on an empty track it starts at once.
    std::shared_ptr<TrackEntry> AddAnimation(int _track, std::string_view _name, bool _loop,
                                             float _delay = 0.0f);
    // Replaces what the track plays by the empty animation; the track is left empty after _mixDuration.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int _track, float _mixDuration);
    // Drops every entry of every track, raising end and dispose.
    void ClearTracks();

    // The entry playing on a track, or nullptr.
    std::shared_ptr<TrackEntry> Current(int _track) const;

    // Advances every track by _seconds (already scaled; negative counts as none) and raises what happened.
    void Update(float _seconds);
    // Poses the skeleton: each track in turn keys what its animation keys.
    void Apply(Skeleton& _skeleton) const;
    // Writes what the tracks play, track by track (nullptr for an empty track), into _animations; returns
    // whether it held that already.
    bool NotePlaying(std::vector<const Animation*>& _animations) const;

private:
    enum class EventType { Start = 0, Interrupt = 1, End = 2, Dispose = 3, Complete = 4 };
    struct Pending {
        EventType type;
        std::shared_ptr<TrackEntry> entry;
    };

    bool ValidTrack(int _track) const;
    std::shared_ptr<const Animation> Find(std::string_view _name) const;
    void Replace(int _track, std::shared_ptr<TrackEntry> _entry);
    void Drop(int _track);
    void QueueCompletes(const std::shared_ptr<TrackEntry>& _entry);
    void Queue(EventType _type, std::shared_ptr<TrackEntry> _entry) {
        pending_.push_back({_type, std::move(_entry)});
    }
    void Drain();
    void Report(std::string_view _line) const;

    std::shared_ptr<const SkeletonData> data_;
    Log* log_ = nullptr;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
};

}  // namespace hk
