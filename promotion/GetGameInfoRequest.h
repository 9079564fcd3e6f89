#pragma once

#include "promotion/PromotResourceInfoLoaderState.h"

namespace game::PromotSystem {

// A scroll list's request for games, kept by the requester to see whether it was answered.
class GetGameInfoRequest {
public:
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

}  // namespace game::PromotSystem
