/*
 * Opens, copies from and closes the panel without shared state. OpenInfo makes another panel on
 * every successful call, and ClosePanel destroys its own object, so that handler belongs on the
 * panel's root.
 */
#include "ui/dialogs/FillInfo.h"

#include "platform/core/GameObject.h"
#include "platform/io/Clipboard.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Text.h"

namespace game {

void FillInfo::OpenInfo() {
    if (auto* original = engine::Resources::Load<engine::ObjectTemplate>("InfoContact")) engine::Instantiate(original);
}

void FillInfo::CopyToBoard() {
    if (contactText) engine::Clipboard::SetText(contactText->text);
}

void FillInfo::ClosePanel() { engine::Object::Destroy(gameObject()); }

}  // namespace game
