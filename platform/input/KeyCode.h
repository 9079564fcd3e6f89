#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game and the input settings name. Escape is also the device's back key.
#define ENGINE_KEY_CODES(X)                                                                       \
    X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Insert) X(Home) X(End)  \
    X(PageUp) X(PageDown) X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow)                     \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)    \
    X(Alpha9) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P)    \
    X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) \
    X(F8) X(F9) X(F10) X(F11) X(F12) X(KeypadEnter) X(LeftShift) X(RightShift) X(LeftControl)    \
    X(RightControl) X(LeftAlt) X(RightAlt) X(Menu) X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3)       \
    X(Mouse4) X(Mouse5) X(Mouse6)

enum class KeyCode : int {
#define ENGINE_KEY_ENUM(name) name,
    ENGINE_KEY_CODES(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
    Count_
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count_);
inline constexpr int kMouseButtonCount = 7;

// The key's name as written in settings and scripts ("Escape", "LeftArrow", "Mouse0").
std::string_view KeyCodeName(KeyCode key);
// Exact, case-sensitive; nothing for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
