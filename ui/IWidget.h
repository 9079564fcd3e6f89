/*
 * Gives a panel's identity, flags and life cycle as pure virtual calls, so a class must override
 * each one before it can be created, and deleting through this base runs the derived destructor.
 */
#pragma once

#include "ui/WidgetName.h"

namespace game::Tessaly::Widget {

// What the stack asks of a panel.
class IWidget {
public:
    virtual ~IWidget() = default;

    virtual WidgetName Id() const = 0;
    virtual void set_Id(WidgetName value) = 0;
    virtual bool IsActive() const = 0;
    virtual void set_IsActive(bool value) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void set_IsPoolOnLoad(bool value) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween) = 0;
    virtual void Hide(bool IsPlayTween) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

}  // namespace game::Tessaly::Widget
