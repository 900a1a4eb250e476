// A play object with seats of its own (the seesaw, the ferris wheel). Its hand-over fills the seats in
// their order, 1, 2, 3, as adults are dropped on it or choose it while roaming; a roaming adult only joins
// a rider already waiting, never sits down alone. When the last seat is filled the ride runs; at its end
// every rider is put back on the floor. Riders waiting for company can be lifted off, and after the
// object's interactionTime without a new rider they get off. A full ride takes nobody: an adult let go
// over it falls. Seat 1 is also the object's collidedObj.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/creatures/Creature.h"
#include "game/world/InteractableObject.h"

namespace herd {

class SeatingRide : public InteractableObject {
public:
    struct Seat {
        hk::Ref<hk::GameObject> anchor;
        hk::Vec2 facing;  // the rider's skeleton scale
        hk::Ref<hk::GameObject> rider;
    };

    std::vector<Seat> seats;
    // Riders seated since the last ride ended.
    int creaturesCollided = 0;
    // Raised with each arriving adult; AddCreature seats it.
    hk::Event<hk::GameObject&> onCollide;

    using InteractableObject::Accepts;
    // Seats are handed out on arrival, so taking the ride holds nothing.
    bool Accepts(const AdultCreature& _adult) const override;
    // A waiting rider gives up its seat; riders of a running ride stay on.
    bool LiftOff(AdultCreature& _adult) override;
    void Occupy(hk::GameObject& /*_creature*/) override {}
    void Welcome(AdultCreature& _adult) override;
    bool DrivesVisit() const override { return true; }
    bool SeatsRiders() const override { return true; }

    // Seats the creature on the first free seat; with every seat taken it falls.
    void AddCreature(hk::GameObject& _creature);
    // The first free seat, or null.
    Seat* FreeSeat();
    int Riders() const;
    // Puts every rider back on the floor and empties the seats.
    void ClearCreatures();

    // The riders are moved by the ride: leaving its area never frees a seat.
    void OnTriggerExit(hk::TriggerBox& /*_other*/) override {}

protected:
    void Start() override;
    // Hiding the world stopped the riders' wait for company: it starts again.
    void OnEnable() override;
    // A rider took seat _index (0 for seat 1).
    virtual void OnSeated(size_t /*_index*/) {}
    // Every seat is taken: the ride begins.
    virtual void OnFull() = 0;

private:
    bool Full() const { return Riders() == static_cast<int>(seats.size()); }
    hk::Routine WaitForCompany();

    hk::Subscription collide_;
    hk::RoutineHandle wait_;
};

}  // namespace herd
