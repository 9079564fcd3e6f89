#pragma once

namespace engine {

// The frame clock of the running engine. Inside FixedUpdate, deltaTime reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float value);
    static float fixedTime();
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float value);
    static float timeScale();
    // Negative or non-finite scales are refused with an error line.
    static void set_timeScale(float value);
    static int frameCount();
    static bool inFixedTimeStep();
};

// The clock's state, owned by the engine. Times are kept in double so long runs do not
// drift; the accessors hand out floats as the game expects.
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double fixedAccumulator = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
