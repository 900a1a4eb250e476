#include "game/world/SeatingRide.h"

#include "engine/anim/SkeletonAnimator.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

void SeatingRide::Start() {
    collide_ = onCollide.Add([this](hk::GameObject& _creature) { AddCreature(_creature); });
    InteractableObject::Start();
}

bool SeatingRide::Accepts(const AdultCreature& /*_adult*/) const { return !packed; }

void SeatingRide::Welcome(AdultCreature& _adult) { onCollide.Raise(_adult.Object()); }

SeatingRide::Seat* SeatingRide::FreeSeat() {
    for (Seat& seat : seats)
        if (!seat.rider) return &seat;
    return nullptr;
}

int SeatingRide::Riders() const {
    int riders = 0;
    for (const Seat& seat : seats) riders += seat.rider ? 1 : 0;
    return riders;
}

void SeatingRide::AddCreature(hk::GameObject& _creature) {
    AdultCreature* adult = _creature.GetComponent<AdultCreature>();
    Seat* seat = FreeSeat();
    if (adult && seat) {
        const size_t index = static_cast<size_t>(seat - seats.data());
        seat->rider = _creature;
        if (index == 0) {
            collidedObj = _creature;
            collided = true;
        }
        adult->Use(*this);
        if (adult->anims) adult->anims->Object().SetLocalScale(seat->facing);
        adult->SeatUnder(seat->anchor ? *seat->anchor : Object());
        OnSeated(index);
    }
    // A full ride still counts the arrival; only the count reaching the seats starts a ride.
    if (++creaturesCollided == static_cast<int>(seats.size())) OnFull();
}

void SeatingRide::ClearCreatures() {
    for (Seat& seat : seats) {
        if (AdultCreature* rider = seat.rider ? seat.rider->GetComponent<AdultCreature>() : nullptr)
            rider->EndVisit();
        seat.rider.Reset();
    }
    collidedObj.Reset();
    collided = false;
    creaturesCollided = 0;
}

}  // namespace herd
