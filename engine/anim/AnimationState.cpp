/*
 * Keeps the playing entry of each track, with a chain of queued entries behind it, and turns
 * changes to them into events. Replace and Drop alter a track and merely queue what happened; the
 * public calls using them then run Drain, so listeners run after the change is complete. Update
 * moves time on, notes completed cycles and hands a track to its next entry, while Apply reads the
 * same tracks to pose a skeleton. Queued events share ownership of their entries, so an entry
 * taken off its track outlives its last event.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace hk {

namespace {

constexpr std::string_view kUnknownAnimation = "Unknown animation: ";
constexpr std::string_view kUnknownTrack = "Unknown animation track: ";
// A seek far ahead on a short loop must not flood the listeners.
constexpr double kMaxCompletesPerUpdate = 100.0;

std::shared_ptr<const Animation> EmptyAnimation() {
    static const auto empty = [] {
        auto a = std::make_shared<Animation>();
        a->name = std::string(AnimationState::kEmptyAnimationName);
        return a;
    }();
    return empty;
}

}  // namespace

// Called from a listener, ClearTracks leaves its events waiting while the data changes; the old
// entries stay valid because the pointer Find made shares ownership of the old data.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> _data) {
    ClearTracks();
    data_ = std::move(_data);
}

bool AnimationState::ValidTrack(int _track) const {
    if (_track >= 0 && _track < kMaxTracks) return true;
    Report(std::string(kUnknownTrack) + std::to_string(_track));
    return false;
}

std::shared_ptr<const Animation> AnimationState::Find(std::string_view _name) const {
    if (const Animation* a = data_ ? data_->FindAnimation(_name) : nullptr)
        return std::shared_ptr<const Animation>(data_, a);  // keeps the data alive as long as the entry
    std::string line(kUnknownAnimation);
    line += _name;
    if (data_) line += " in skeleton " + data_->name;
    Report(line);
    return nullptr;
}

// Needs a valid track number and leaves Drain to the caller. The resize can move the vector, but
// not during Update, which passes indices that already exist.
void AnimationState::Replace(int _track, std::shared_ptr<TrackEntry> _entry) {
    const auto index = static_cast<size_t>(_track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    if (auto old = std::move(tracks_[index])) {
        // Each step unlinks the entry it leaves, so a disposed entry that a listener keeps does
        // not hold the rest of the chain.
        for (auto queued = std::move(old->next_); queued; queued = std::move(queued->next_))
            Queue(EventType::Dispose, queued);
        Queue(EventType::Interrupt, old);
        Queue(EventType::End, old);
        Queue(EventType::Dispose, old);
    }
    tracks_[index] = _entry;
    Queue(EventType::Start, std::move(_entry));
}

// Needs an index below tracks_.size(). The slot stays, holding null, so track numbers do not
// shift; unlike Replace, this queues no interrupt.
void AnimationState::Drop(int _track) {
    auto old = std::move(tracks_[static_cast<size_t>(_track)]);
    if (!old) return;
    Queue(EventType::End, old);
    for (auto queued = std::move(old->next_); queued; queued = std::move(queued->next_))
        Queue(EventType::Dispose, queued);
    Queue(EventType::Dispose, old);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int _track, std::string_view _name, bool _loop) {
    if (!ValidTrack(_track)) return nullptr;
    auto animation = Find(_name);
    if (!animation) return nullptr;
    auto entry = std::make_shared<TrackEntry>(std::move(animation), _track, _loop);
    Replace(_track, entry);
    // Listeners run here and may replace the entry again, so the one returned need not be the
    // current one.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int _track, std::string_view _name, bool _loop,
                                                         float _delay) {
    if (!ValidTrack(_track)) return nullptr;
    std::shared_ptr<TrackEntry> last = Current(_track);
    if (!last) return SetAnimation(_track, _name, _loop);
    auto animation = Find(_name);
    if (!animation) return nullptr;
    const bool lastIsCurrent = !last->next_;
    while (last->next_) last = last->next_;
    // A positive delay is kept as it stands and compared with the last entry's track time in
    // Update; zero or less is counted from the end of a cycle.
    if (_delay <= 0.0f) {
        // Measured in the last entry's own track time: the end of the cycle it is in, or of its first
        // cycle when it has not started yet.
        const float duration = last->AnimationEnd();
        float cycleEnd = duration;
        // For a loop of 2 seconds at track time 5, the cycle ends at 2 * (1 + 2) = 6, so a delay
        // of -0.5 gives 5.5. A non-looping entry already past its end counts from its present
        // time.
        if (lastIsCurrent) {
            cycleEnd = last->loop_ && duration > 0.0f
                           ? duration * (1.0f + std::floor(last->trackTime_ / duration))
                           : std::max(duration, last->trackTime_);
        }
        _delay += cycleEnd;
    }
    auto entry = std::make_shared<TrackEntry>(std::move(animation), _track, _loop);
    // A result already behind the track time is taken up by the next Update, starting that much
    // into the animation. No event is queued until then.
    entry->delay_ = std::max(0.0f, _delay);
    last->next_ = entry;
    return entry;
}

// Works without skeleton data, as no name is looked up. An entry queued behind this one takes over
// in Update if its delay is reached by the time the track end is.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int _track, float _mixDuration) {
    if (!ValidTrack(_track)) return nullptr;
    auto entry = std::make_shared<TrackEntry>(EmptyAnimation(), _track, false);
    entry->SetTrackEnd(_mixDuration);
    Replace(_track, entry);
    Drain();
    return entry;
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) Drop(static_cast<int>(i));
    Drain();
}

std::shared_ptr<TrackEntry> AnimationState::Current(int _track) const {
    if (_track < 0 || static_cast<size_t>(_track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(_track)];
}

void AnimationState::QueueCompletes(const std::shared_ptr<TrackEntry>& _entry) {
    TrackEntry& e = *_entry;
    const float duration = e.AnimationEnd();
    if (!e.loop_) {
        // True for the step that crosses the end: Update then stores the new animation time as
        // animationLast_, and the first test fails from there on.
        if (e.animationLast_ < duration && e.AnimationTime() >= duration) Queue(EventType::Complete, _entry);
        return;
    }
    if (duration <= 0.0f) {  // a loop of no length completes on every update
        Queue(EventType::Complete, _entry);
        return;
    }
    const double cycles =
        TrackEntry::CyclesPassed(e.trackTime_, duration) - TrackEntry::CyclesPassed(e.trackLast_, duration);
    // If 250 cycles passed, 100 events are queued and the other 150 are dropped, since Update
    // moves trackLast_ on regardless.
    for (double i = 0.0; i < std::min(cycles, kMaxCompletesPerUpdate); i += 1.0)
        Queue(EventType::Complete, _entry);
}

void AnimationState::Update(float _seconds) {
    // Written so that NaN, which fails the comparison, also becomes zero.
    const float delta = _seconds > 0.0f ? _seconds : 0.0f;
    // Walked in place: the entries' owners change only through Replace and Drop, which keep the entry they
    // take off the track alive in the events they queue, and nothing raised runs before Drain.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* entry = tracks_[i].get();
        if (!entry) continue;
        entry->SetTrackTime(entry->trackTime_ + delta);
        // Must come before trackLast_ and animationLast_ are moved up, as it compares them with
        // the new time, and before Replace or Drop, so that complete precedes end.
        QueueCompletes(tracks_[i]);
        entry->trackLast_ = entry->trackTime_;
        entry->animationLast_ = entry->AnimationTime();
        if (entry->next_ && entry->trackTime_ >= entry->next_->delay_) {
            // Taken off the chain first, or Replace would dispose of it as a queued entry. With a
            // delay of 2 and a track time of 2.1, it starts at 0.1. Entries behind it stay linked
            // to it and wait for a later Update.
            std::shared_ptr<TrackEntry> next = std::move(entry->next_);
            next->trackTime_ = entry->trackTime_ - next->delay_;  // the overshoot is not lost
            next->trackLast_ = next->trackTime_;
            Replace(static_cast<int>(i), std::move(next));
        } else if (entry->trackTime_ >= entry->trackEnd_) {
            Drop(static_cast<int>(i));
        }
    }
    Drain();
}

void AnimationState::Apply(Skeleton& _skeleton) const {
    if (&_skeleton.Data() != data_.get()) return;  // bone and slot indices belong to another skeleton
    for (const auto& entry : tracks_)
        if (entry) entry->GetAnimation().Apply(_skeleton, entry->AnimationTime());
}

// Compares animations by address, so restarting the same one counts as unchanged. A differing
// track count counts as a change even if the added tracks are empty.
bool AnimationState::NotePlaying(std::vector<const Animation*>& _animations) const {
    bool same = _animations.size() == tracks_.size();
    _animations.resize(tracks_.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Animation* playing = tracks_[i] ? &tracks_[i]->GetAnimation() : nullptr;
        same = same && _animations[i] == playing;
        _animations[i] = playing;
    }
    return same;
}

void AnimationState::Drain() {
    if (draining_ || pending_.empty()) return;  // the outer drain raises these in turn
    draining_ = true;
    struct Reset {
        // Runs however the loop is left: an exception passing through discards the events not yet
        // raised, but later calls can drain again.
        AnimationState& self;
        ~Reset() {
            self.pending_.clear();
            self.draining_ = false;
        }
    } reset{*this};
    // The size is read anew on each pass, so events queued by listeners are raised in this same
    // loop.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];  // listeners may queue more, moving the vector
        switch (p.type) {
            case EventType::Start:
                start.Raise(*p.entry);
                break;
            case EventType::Interrupt:
                interrupt.Raise(*p.entry);
                break;
            case EventType::End:
                end.Raise(*p.entry);
                break;
            case EventType::Dispose:
                dispose.Raise(*p.entry);
                break;
            case EventType::Complete:
                complete.Raise(*p.entry);
                break;
        }
    }
}

void AnimationState::Report(std::string_view _line) const {
    if (log_) log_->Warning(_line);
}

}  // namespace hk
