#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/runtime/Time.h"

namespace engine::test {

// A behaviour that writes each hook it receives, with the frame, into a shared journal.
class Recorder : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what + "@" + std::to_string(Time::frameCount()));
    }
};

}  // namespace engine::test
