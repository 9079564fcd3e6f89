/*
 * Runs a scene change as a small state machine on one persistent object. StartChange makes the
 * object and hands it the speed and target; each Update then moves nowalpha by elapsed real time,
 * up while isOut holds and down afterwards. The turn comes at full opacity, where the load is
 * requested, so the picture hides the switch. OnGUI draws the image at the current opacity, and
 * the object destroys itself once that is back to zero.
 */
#include "shell/scenes/ChangeScene.h"

#include "platform/app/Screen.h"
#include "platform/core/Color.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneGraph.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GUI.h"

namespace game {

std::string ChangeScene::lastSceneName;

namespace {

// Double precision: float seconds since start-up lose whole frames over a long run.
double RealNow() { return engine::Engine::Current().time().realtime; }

}  // namespace

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (engine::GameObject::Find("changer")) return;
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("changer");
    if (!original) {
        engine::Debug::LogError("ChangeScene: no \"changer\" template, staying in " +
                                engine::SceneManager::GetActiveScene().name() + " instead of changing to " + scenename);
        return;
    }
    engine::GameObject* go = engine::Instantiate(original);
    if (!go) return;
    auto* change = go->GetComponent<ChangeScene>();
    if (!change) {
        engine::Debug::LogError("ChangeScene: the \"changer\" template has no ChangeScene on its root", go);
        // A copy without the component would have nothing to fade it or remove it later, so it
        // goes at once.
        engine::Object::DestroyImmediate(go);
        return;
    }
    // The object must outlive the load it triggers, or nobody would fade the image out in the new
    // scene.
    engine::SceneGraph::Current().DontDestroyOnLoad(go);
    change->addtime = caddtime;
    change->loadName = scenename;
    // The Find at the top recognises a running change by this exact name, so the copy has to carry
    // it.
    go->set_name("changer");
}

void ChangeScene::Awake() {
    // Content cannot name a texture yet; without one the change fades through black.
    if (image) return;
    auto black = std::make_shared<engine::Texture2D>(1, 1);
    black->SetPixel(0, 0, engine::Color(0, 0, 0, 1));
    image = std::move(black);
}

// Without this the first step would be measured from zero, that is from start-up, and jump
// straight to full opacity.
void ChangeScene::Start() { lastTime = RealNow(); }

void ChangeScene::Update() {
    const double now = RealNow();
    // With addtime 2, a frame of 0.016 s moves the opacity by 0.032, so each fade takes about half
    // a second.
    const float step = static_cast<float>((now - lastTime) * addtime);
    lastTime = now;
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1.0f) {
            isOut = false;
            // Drops any overshoot, so the fade-out starts from exactly 1.
            nowalpha = 1.0f;
            // Read before the load is requested, while the scene being left is still the active
            // one.
            lastSceneName = engine::SceneManager::GetActiveScene().name();
            engine::Tweens::KillAll();
            engine::SceneManager::LoadScene(loadName);
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0.0f) engine::Object::Destroy(gameObject());
    }
}

void ChangeScene::OnGUI() {
    const engine::Color previousColor = engine::GUI::color();
    const int previousDepth = engine::GUI::depth();
    engine::GUI::set_depth(0);
    // White keeps the image's own colours; only the alpha changes.
    engine::GUI::set_color(engine::Color(1, 1, 1, nowalpha));
    engine::GUI::DrawTexture(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())),
                             image);
    // Colour and depth are shared GUI state, so both go back to what they were for whatever draws
    // next.
    engine::GUI::set_color(previousColor);
    engine::GUI::set_depth(previousDepth);
}

}  // namespace game
