/*
 * Turns a batch of pointer inputs into handler calls on scene objects. Dispatch refreshes the
 * layout, finds the graphic under the pointer and writes position, delta and hit into the record
 * kept for that pointer id; only then do Press, Move, Release and Hover run, since Data copies
 * these fields into the event they send. A record lives from the first input of its id until the
 * pointer goes up. The selected control is one for all pointers, and controls ask for it while
 * they work out how to look.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace hk {

namespace {

// Handlers are found by dynamic_cast, so a component takes part just by inheriting the interface,
// and a disabled one counts as absent.
template <class Handler>
bool Handles(const GameObject& _o) {
    for (auto& c : _o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The object itself or its nearest parent with an active handler, or nullptr.
template <class Handler>
GameObject* FindHandler(GameObject* _from) {
    for (GameObject* o = _from; o; o = o->Parent())
        if (Handles<Handler>(*o)) return o;
    return nullptr;
}

// Calls every active handler on the object; returns the object when it had one.
template <class Handler, class Call>
GameObject* Execute(GameObject* _o, Call&& _call) {
    // Null is accepted so that callers can pass on a failed FindHandler or an empty Ref as it is.
    if (!_o) return nullptr;
    bool handled = false;
    // By index: a handler may add components.
    for (size_t i = 0; i < _o->Components().size(); ++i) {
        Component* c = _o->Components()[i].get();
        auto* h = dynamic_cast<Handler*>(c);
        // Checked right before each call, so a component that an earlier handler on this object
        // switched off is not called.
        if (!h || !c->IsActiveAndEnabled()) continue;
        handled = true;
        _call(*h);
    }
    return handled ? _o : nullptr;
}

// Unlike FindHandler this returns the component itself, not the object that holds it.
template <class T>
T* FindInParents(GameObject* _from) {
    for (GameObject* o = _from; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled()) return t;
    return nullptr;
}

// Only the next input of the same pointer counts. In Move, Move, Up the first Move is dropped and
// the second is kept, because an Up follows it; inputs of other pointers in between do not matter.
bool SamePointerMovesAgain(const std::vector<PointerInput>& _inputs, size_t _i) {
    for (size_t j = _i + 1; j < _inputs.size(); ++j)
        if (_inputs[j].pointerId == _inputs[_i].pointerId) return _inputs[j].type == PointerInput::Type::Move;
    return false;
}

}  // namespace

Graphic* PointerRouter::Raycast(Runtime& _runtime, Vec2 _screen) const {
    return _runtime.Order().TopmostTouchableAt(_runtime, _screen);
}

void PointerRouter::Select(Selectable* _selectable) {
    Selectable* old = selected_.Get();
    if (old == _selectable) return;
    // Stored before either control is told: OnSelectionChanged works out the state by asking
    // Selected(), so both the old and the new control must already see the new answer.
    selected_ = _selectable;
    for (Selectable* s : {old, _selectable})
        if (s && s->IsActiveAndEnabled()) s->OnSelectionChanged();
}

// A snapshot with plain pointers taken out of the Refs. Most callers build it inside the handler
// call, so each handler gets the record as it stands at that moment.
PointerEventData PointerRouter::Data(const Pointer& _p) const {
    PointerEventData d;
    d.pointerId = _p.id;
    d.position = _p.position;
    d.pressPosition = _p.pressPosition;
    d.delta = _p.delta;
    // Every canvas shares scene space: a screen canvas maps it onto the screen one to one and a world
    // canvas is placed in it by its transform, so the point under the pointer is the same for all.
    d.worldPosition = ScreenToScene(_p.position);
    d.dragging = _p.dragging;
    d.pointerPress = _p.press.Get();
    d.pointerDrag = _p.drag.Get();
    d.hit = _p.hit.Get();
    return d;
}

void PointerRouter::Dispatch(Runtime& _runtime, const std::vector<PointerInput>& _pointers) {
    for (size_t i = 0; i < _pointers.size(); ++i) {
        const PointerInput& in = _pointers[i];
        // Skipped before the position is stored, so the move that is kept covers the whole way:
        // from x 10, moves to 14 and 20 arrive as one move with a delta of 10.
        if (in.type == PointerInput::Type::Move && SamePointerMovesAgain(_pointers, i)) continue;
        // Handlers of the previous event may have opened or resized panels.
        RectTransform::LayoutScene(_runtime);
        Graphic* graphic = Raycast(_runtime, in.screen);
        GameObject* hit = graphic ? &graphic->Object() : nullptr;

        // A new id has no earlier position to measure from, so its delta is zero. An up for an
        // unknown id makes a record too, which is erased again below.
        auto [it, fresh] = pointers_.try_emplace(in.pointerId);
        Pointer& p = it->second;
        p.id = in.pointerId;
        p.delta = fresh ? Vec2{} : in.screen - p.position;
        p.position = in.screen;
        p.hit = hit;
        switch (in.type) {
            case PointerInput::Type::Down:
                // A down without the up before it (a lost event) ends the old press first.
                if (p.down) Release(p, hit, false);
                Press(p, hit);
                break;
            case PointerInput::Type::Move:
                // Enter and exit go out before the drag, so drag handlers run with the hover state
                // already up to date.
                Hover(p, hit);
                if (p.down) Move(p);
                break;
            case PointerInput::Type::Up:
                if (p.down) Release(p, hit, true);
                // After Release, so a control hears that the pointer went up before it hears that
                // the pointer left. The record must stay until both are done.
                Hover(p, nullptr);
                pointers_.erase(in.pointerId);
                break;
        }
    }
}

// Compares the old and the new chain of hit object and parents, and tells only the difference.
// Going from one button to its neighbour in the same panel exits the first and enters the second,
// while the panel hears nothing. Exits come before enters, and a null hit exits everything.
void PointerRouter::Hover(Pointer& _p, GameObject* _hit) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = _hit; o; o = o->Parent()) now.emplace_back(o);
    const auto contains = [](const std::vector<Ref<GameObject>>& _list, const Ref<GameObject>& _o) {
        return std::find(_list.begin(), _list.end(), _o) != _list.end();
    };
    const auto old = std::move(_p.hovered);
    _p.hovered = now;
    const PointerEventData data = Data(_p);
    for (auto& o : old)
        if (o && !contains(now, o))
            Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& _h) { _h.OnPointerExit(data); });
    for (auto& o : now)
        if (o && !contains(old, o))
            Execute<IPointerEnterHandler>(o.Get(),
                                          [&](IPointerEnterHandler& _h) { _h.OnPointerEnter(data); });
}

void PointerRouter::Press(Pointer& _p, GameObject* _hit) {
    _p.down = true;
    _p.dragging = false;
    _p.pressPosition = _p.position;
    // A press starts a new movement; the way the pointer came to this spot is not part of it.
    _p.delta = {};
    _p.press.Reset();
    _p.drag.Reset();
    Hover(_p, _hit);
    // Must come before the down handlers: a control selects itself in OnPointerDown, and clearing
    // afterwards would undo that. Pressing a child of the selected control keeps the selection,
    // since the search goes up through the parents.
    if (Selected() && Selected() != FindInParents<Selectable>(_hit)) Select(nullptr);

    GameObject* press = Execute<IPointerDownHandler>(
        FindHandler<IPointerDownHandler>(_hit), [&](IPointerDownHandler& _h) { _h.OnPointerDown(Data(_p)); });
    // The fallback lets an object that handles only clicks be the press, which Release needs to
    // send the click.
    _p.press = press ? press : FindHandler<IPointerClickHandler>(_hit);
    _p.drag = FindHandler<IDragHandler>(_hit);
}

void PointerRouter::Move(Pointer& _p) {
    if (!_p.drag) return;
    // Measured from where the pointer went down, not from the last move. With a threshold of 16, a
    // move by (10, 10) is about 14.1 and does nothing; (12, 12) is about 17 and begins the drag.
    // Once begun, the drag stays on even if the pointer comes back.
    if (!_p.dragging && Vec2::Distance(_p.position, _p.pressPosition) >= dragThreshold) {
        _p.dragging = true;
        Execute<IBeginDragHandler>(_p.drag.Get(), [&](IBeginDragHandler& _h) { _h.OnBeginDrag(Data(_p)); });
    }
    if (!_p.dragging) return;
    if (_p.press && _p.press != _p.drag) {
        GameObject* press = _p.press.Get();
        // Emptied before the call, so Release later finds no press and sends neither a second up
        // nor a click.
        _p.press.Reset();
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& _h) { _h.OnPointerUp(Data(_p)); });
    }
    // A pointer that stayed in place sends no drag, though the drag goes on.
    if (_p.delta == Vec2{}) return;
    Execute<IDragHandler>(_p.drag.Get(), [&](IDragHandler& _h) { _h.OnDrag(Data(_p)); });
}

// Ends a press: up, then click, then end drag. _mayClick is false when a new down cuts the old
// press short.
void PointerRouter::Release(Pointer& _p, GameObject* _hit, bool _mayClick) {
    GameObject* press = _p.press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& _h) { _h.OnPointerUp(Data(_p)); });
    // The nearest click handler under the pointer must be the press itself, so letting go over a
    // child of a button still clicks the button.
    if (_mayClick && press && !_p.dragging && FindHandler<IPointerClickHandler>(_hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& _h) { _h.OnPointerClick(Data(_p)); });
    if (_p.dragging)
        Execute<IEndDragHandler>(_p.drag.Get(), [&](IEndDragHandler& _h) { _h.OnEndDrag(Data(_p)); });
    // Cleared last, because the handlers above still read the press, the drag and the dragging
    // flag through Data.
    _p.down = false;
    _p.dragging = false;
    _p.press.Reset();
    _p.drag.Reset();
}

}  // namespace hk
