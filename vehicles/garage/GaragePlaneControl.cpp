/*
 * Moves the plane carrying the car models by comparing the active model's index with the garage's
 * nowCar each frame. While they differ, the plane steps towards hidePosition, where the active
 * model is switched. Once they agree, it steps back and then turns in place. Start sets the
 * direction that the steps use.
 */
#include "vehicles/garage/GaragePlaneControl.h"

#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"
#include "vehicles/garage/Garage.h"

namespace game {

void GaragePlaneControl::Start() {
    if (showPosition && hidePosition) showDirection = (showPosition->position() - hidePosition->position()).normalized();
}

// The first active model wins. With none active the answer is 0, as if the first car were shown.
int GaragePlaneControl::ShownIndex() const {
    const auto& shows = targetGarage->carShows;
    for (size_t i = 0; i < shows.size(); ++i)
        if (shows[i] && shows[i]->activeSelf()) return static_cast<int>(i);
    return 0;
}

void GaragePlaneControl::Update() {
    if (!targetGarage || !planeRoot || !showPosition || !hidePosition) return;
    const int shown = ShownIndex();
    preIndex = shown;
    const engine::Vector3 plane = planeRoot->position();
    const float toShow = engine::Vector3::Distance(plane, showPosition->position());
    const float toHide = engine::Vector3::Distance(plane, hidePosition->position());
    const float span = engine::Vector3::Distance(showPosition->position(), hidePosition->position());
    const int wanted = targetGarage->nowCar;

    if (shown == wanted) {
        if (toShow <= distanceThreshold) {
            inAction = false;
            Rotate();
        } else if (toHide < span) {
            Slide(1.0f);
        }
        return;
    }
    // With the points 10 apart and a threshold of 0.05, the swap happens from 9.95 on.
    if (toShow >= span - distanceThreshold) {
        // Out of sight: swap the model, then slide back in on the next frames.
        auto& shows = targetGarage->carShows;
        for (size_t i = 0; i < shows.size(); ++i) {
            if (!shows[i]) continue;
            if (static_cast<int>(i) == wanted) shows[i]->SetActive(true);
            else if (shows[i]->activeSelf()) shows[i]->SetActive(false);
        }
        inAction = false;
        Rotate();
    } else if (toShow < span) {
        Slide(-1.0f);
    }
}

// showDirection points from hidePosition to showPosition, so 1 moves the plane in and -1 moves it
// out.
void GaragePlaneControl::Slide(float direction) {
    planeRoot->set_position(planeRoot->position() + showDirection * (moveActionSpeed * direction));
    inAction = true;
    if (keepRotationInMoveAction) Rotate();
}

void GaragePlaneControl::Rotate() { planeRoot->Rotate(rotationSpeed * engine::Time::deltaTime()); }

}  // namespace game
