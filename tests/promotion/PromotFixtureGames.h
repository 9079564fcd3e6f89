#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/World.h"
#include "promotion/PromotResourceInfoLoaderArray.h"
#include "promotion/PromotResourceLoadQueue.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

namespace test_support {

// Game records made in code, and downloads marked as done, for tests that need no server.
struct PromotFixtureGames {
    using T = game::PromotSystem::PromotResourceType;
    using Record = game::PromotSystem::PromotResponseBodyGameInfoAndResource;
    using GamePtr = std::shared_ptr<Record>;

    // A manager with promotion on that reaches no server: nothing listens on its port, and
    // its first frame (which would start the conversation) is left to the caller.
    static game::PromotSystem::PromotSystemManagers* OfflineManager(engine::testing::World& world) {
        game::PromotSystem::PromotServerSettings s;
        s.port = 1;
        game::PromotSystem::ServerConnector::Configure(s);
        auto* m = world.Create("PromotSystemManagers")->AddComponent<game::PromotSystem::PromotSystemManagers>();
        m->set_enablePromot(true);
        return m;
    }

    // A game with one resource of each type; resource ids are the game id and the type number.
    static GamePtr Game(const std::string& id, const std::vector<T>& types) {
        auto g = std::make_shared<Record>();
        g->game_id = id;
        g->name = "Game " + id;
        for (T type : types) {
            auto r = std::make_shared<game::PromotSystem::PromotResponseBodyResourceInfo>();
            r->resource_type = type;
            r->resource_id = id + std::to_string(static_cast<int>(type));
            r->name = r->resource_id + ".png";
            r->md5 = std::string(32, '0');
            r->url = "https://127.0.0.1:1/files/" + r->name;
            g->resources.push_back(r);
        }
        return g;
    }

    // Every resource of the game counts as downloaded.
    static void Cache(game::PromotSystem::PromotResourceLoadQueue& queue, const Record& game) {
        for (const auto& r : game.resources) {
            auto& loaders = game::PromotSystem::PromotResourceInfoLoaderArray::GetLoaders(queue.items, r->resource_type);
            auto loader = queue.GetResourceLoader(false, r);
            if (!loader) {
                loader = std::make_shared<game::PromotSystem::PromotResourceInfoLoader>(r);
                loaders.push_back(loader);
            }
            loader->state = game::PromotSystem::PromotResourceInfoLoaderState::Success;
        }
    }

    static std::vector<std::string> Ids(const std::vector<GamePtr>& games) {
        std::vector<std::string> ids;
        for (const auto& g : games) ids.push_back(g ? g->game_id : "null");
        return ids;
    }
};

}  // namespace test_support
