/*
 * Seats arriving adults in order and decides between waiting and riding. Welcome raises onCollide,
 * whose listener from Start calls AddCreature; that either restarts the countdown in
 * WaitForCompany or, with the last seat taken, stops it and calls OnFull. The countdown ends in
 * ClearCreatures, and a subclass's ride must end there too, or the seats stay taken. The seats'
 * rider references are what Riders, Full and FreeSeat go by.
 */
#include "game/world/SeatingRide.h"

#include "engine/anim/SkeletonAnimator.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"

namespace herd {

void SeatingRide::Start() {
    collide_ = onCollide.Add([this](hk::GameObject& _creature) { AddCreature(_creature); });
    InteractableObject::Start();
}

bool SeatingRide::Accepts(const AdultCreature& _adult) const {
    return !packed && !Full() && (_adult.state == Creature::State::Dragged || Riders() > 0);
}

void SeatingRide::OnEnable() {
    // Only a part-filled ride waits again, for the whole interactionTime; the check of wait_ keeps
    // a second countdown from starting beside a running one.
    if (Riders() > 0 && !Full() && !wait_) wait_ = StartRoutine(WaitForCompany());
}

hk::Routine SeatingRide::WaitForCompany() {
    for (int s = 0; s < interactionTime; ++s) co_await hk::Wait::Seconds(1.0);
    ClearCreatures();
}

bool SeatingRide::LiftOff(AdultCreature& _adult) {
    if (Full()) return false;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].rider.Get() != &_adult.Object()) continue;
        seats[i].rider.Reset();
        // collidedObj mirrors the first seat alone. If its rider leaves while another stays, it is
        // empty until the next arrival, which FreeSeat sends to that first seat.
        if (i == 0) {
            collidedObj.Reset();
            collided = false;
        }
        --creaturesCollided;
        if (hk::GameObject* floor = GameManager::Instance().floor.Get())
            _adult.Object().SetParent(floor, true);
        _adult.Object().SetLocalRotation(0.0f);
    }
    // With nobody left there is nothing to count down for; while another rider remains, the
    // countdown goes on from where it was.
    if (Riders() == 0) wait_.Stop();
    return true;
}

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
    if (!adult) return;
    Seat* seat = FreeSeat();
    if (!seat) {
        // Taken while a seat was free and let go once the others had filled it: it falls as anywhere else.
        adult->SetStatus(Creature::State::Falling);
        return;
    }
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
    ++creaturesCollided;
    // Waiting for company the riders can be lifted off, and each arrival starts the wait again; a full ride
    // keeps them on.
    const bool full = Full();
    for (const Seat& s : seats)
        if (AdultCreature* rider = s.rider ? s.rider->GetComponent<AdultCreature>() : nullptr)
            rider->SetTouchable(!full);
    if (!full) {
        wait_ = StartRoutine(WaitForCompany());
        return;
    }
    // The countdown left by the previous arrival must stop before the ride begins, or it would
    // clear the seats in the middle of it.
    wait_.Stop();
    OnFull();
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
