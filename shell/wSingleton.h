#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// Base of a scene component of which one instance at a time may exist. T is the concrete
// class (T derives from wSingleton<T>). The instance is looked up in the loaded scenes on
// demand and never created here: a scene that needs one places it.
template <class T>
class wSingleton : public engine::Behaviour {
public:
    // Held as a Ref so an instance destroyed with its scene reads as nothing and the next
    // lookup finds the new scene's component instead of a dangling one.
    static inline engine::Ref<T> m_instance;

    // The registered instance, else the first active one in the loaded scenes; nothing when
    // there is none (callers check).
    static T* Instance() {
        if (!m_instance) {
            if (T* found = engine::GameObject::FindObjectOfType<T>()) m_instance = found;
        }
        return m_instance.get();
    }

    // The first instance created keeps the place; a later copy removes its whole object at the
    // end of the frame. Subclasses that override this run the base first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!m_instance) {
            m_instance = self;
        } else if (m_instance.get() != self) {
            engine::Object::Destroy(gameObject());
        }
    }
};

}  // namespace game
