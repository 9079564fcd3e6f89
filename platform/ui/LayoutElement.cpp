/*
 * Asks for a layout pass when a setting changes or the component is enabled or disabled.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::Changed() { LayoutRebuilder::MarkLayoutForRebuild(); }
void LayoutElement::OnEnable() { Changed(); }
void LayoutElement::OnDisable() { Changed(); }

}  // namespace engine
