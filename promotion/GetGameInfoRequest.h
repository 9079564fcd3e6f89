#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "promotion/PromotResourceInfoLoaderState.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

namespace game::PromotSystem {

// A scroll list's request for games. The requester keeps it to see whether it was answered;
// the manager keeps it in a waiting list until then, or until the requester's object is gone.
class GetGameInfoRequest {
public:
    // Receives the games of one answer. A null list is the end mark that follows the last
    // window of the other games; the list lives only for the call, so a requester copies what
    // it keeps.
    using Callback = std::function<void(const PromotGameList* games)>;
    // Answers one waiting request; true when it was answered and may leave its list.
    using InvokRequestMethod = std::function<bool(GetGameInfoRequest& request)>;

    // An empty record (state None), as a list holds before it asks for anything.
    GetGameInfoRequest() = default;
    // A request as the manager makes it: in flight from its creation.
    GetGameInfoRequest(engine::GameObject* item, Callback callback, int targetIndex)
        : item(item),
          callback(std::move(callback)),
          targetIndex(targetIndex),
          state(PromotResourceInfoLoaderState::InRequesting) {}

    engine::Ref<engine::GameObject> item;
    // Cleared once the request is answered.
    Callback callback;
    // Start index in the other games; 0 for the promoted list.
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

}  // namespace game::PromotSystem
