/*
 * Sets up a working screenshot service for tests without loading a template. The constructor
 * resets the statics and the screen, builds the object tree under an inactive root, connects the
 * components by their fields, then activates the root and runs one frame. After that a test drives
 * the parts through the public pointers and moves time on through the world.
 */
#pragma once

#include <string>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSurface.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screenshot/MobileScreenshotAutoShow.h"
#include "shell/screenshot/MobileScreenshotBrowerButton.h"
#include "shell/screenshot/MobileScreenshotElement.h"
#include "shell/screenshot/MobileScreenshotManager.h"
#include "shell/screenshot/MobileScreenshotScrollView.h"

namespace game::MobileScreenshot::testing {

// A screenshot service built in code the way its template lays it out: the manager with its
// preview (picture, mask, save and discard buttons, flight targets), the gallery button and
// the gallery (strip, element, page buttons and label), pictures written under a fresh folder.
struct ScreenshotRig {
    // Declared first, so it exists before the constructor creates objects and is destroyed last,
    // after the folder.
    engine::testing::World world;
    engine::testing::TempFolder folder;
    // This and the pointers below refer to objects living in the world. The rig never deletes
    // them, and they must not be used after it is gone.
    MobileScreenshotManager* manager = nullptr;
    MobileScreenshotAutoShow* preview = nullptr;
    MobileScreenshotBrowerButton* badge = nullptr;
    MobileScreenshotScrollView* gallery = nullptr;
    engine::Button* captureButton = nullptr;
    engine::Text* pageLabel = nullptr;

    // Creates an object with a RectTransform of the given size and returns the rect, so callers
    // can chain gameObject() and AddComponent. A null parent leaves the object at the top level.
    // Passing false to SetParent keeps the local placement instead of the world one.
    static engine::RectTransform* Ui(engine::GameObject* parent, const std::string& name, float w, float h) {
        auto* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({w, h});
        if (parent) rect->SetParent(parent->transform(), false);
        return rect;
    }

    explicit ScreenshotRig(bool autoHide = false, int screenW = 320, int screenH = 180) {
        RegisterGameTypes(world.engine().types());  // the gallery copies its element by its fields
        engine::Application::SetPersistentDataPath(folder.path().string());
        // This path and the count below are static and outlive a rig. Left alone, the path could
        // still name an earlier test's folder and the count would start where that test ended.
        MobileScreenshotManager::targetSaveFolderPath.clear();
        MobileScreenshotBrowerButton::elementCount = 0;
        // The screen and the render surface get the same size, so a capture and the layout agree.
        // The default 320 by 180 has the 16:9 shape of the 1280 by 720 layout.
        engine::Screen::SetResolution(screenW, screenH, true);
        engine::RenderSurface::Current().SetSize(screenW, screenH);

        engine::GameObject* root = Ui(nullptr, "MobileScreenshotManager", 1280, 720)->gameObject();
        // Kept inactive while the tree is built, so the components do not start before their
        // fields are set.
        root->SetActive(false);
        manager = root->AddComponent<MobileScreenshotManager>();

        engine::GameObject* previewGo = Ui(root, "MobileScreenshotAutoShow", 1280, 720)->gameObject();
        preview = previewGo->AddComponent<MobileScreenshotAutoShow>();
        preview->autoHide = autoHide;
        preview->canvasGroup = previewGo->AddComponent<engine::CanvasGroup>();
        preview->bgMask = Ui(previewGo, "Mask", 1280, 720)->gameObject()->AddComponent<engine::Image>();
        preview->bgMask->color = engine::Color(0, 0, 0, 0.6f);
        auto* pictureRoot = Ui(previewGo, "Picture", 1280, 720);
        preview->animationRoot = pictureRoot;
        auto* pictureImage = pictureRoot->gameObject()->AddComponent<engine::Image>();
        preview->showElement = pictureRoot->gameObject()->AddComponent<MobileScreenshotElement>();
        preview->showElement->image = pictureImage;
        // The order matters to the tests: buttons[0] is Save and buttons[1] is Discard.
        preview->buttons = {Ui(previewGo, "Save", 100, 50)->gameObject(), Ui(previewGo, "Discard", 100, 50)->gameObject()};
        preview->animationHidePosition = Ui(previewGo, "HidePosition", 1, 1);
        preview->animationHidePosition->set_localPosition({0, -1000, 0});
        preview->animationSaveInitPosition = Ui(previewGo, "SaveInitPosition", 1, 1);

        // 1/20 of the picture's diagonal.
        auto* badgeRect = Ui(root, "GalleryButton", 64, 36);
        badgeRect->set_localPosition({500, 300, 0});
        badgeRect->gameObject()->AddComponent<engine::Button>();
        badge = badgeRect->gameObject()->AddComponent<MobileScreenshotBrowerButton>();
        badge->dotFlag = Ui(badgeRect->gameObject(), "RedPoint", 20, 20);
        preview->browerButton = badge;

        engine::GameObject* galleryGo = Ui(root, "MobileScreenshotScrollView", 1280, 720)->gameObject();
        gallery = galleryGo->AddComponent<MobileScreenshotScrollView>();
        gallery->manager = manager;
        // The strip and the element are both 490 wide. With the gap of 10 between elements this
        // gives the page distance of 500 that the pager tests count in.
        auto* strip = Ui(galleryGo, "Strip", 490, 300);
        gallery->pageRoot = strip;
        auto* element = Ui(strip->gameObject(), "Element", 490, 300);
        auto* elementImage = element->gameObject()->AddComponent<engine::Image>();
        // The prefab is an ordinary object on the strip, which the gallery copies to fill its
        // pool.
        gallery->elementPrefab = element->gameObject()->AddComponent<MobileScreenshotElement>();
        gallery->elementPrefab->image = elementImage;
        gallery->leftButton = Ui(galleryGo, "Left", 50, 50)->gameObject()->AddComponent<engine::Button>();
        gallery->rightButton = Ui(galleryGo, "Right", 50, 50)->gameObject()->AddComponent<engine::Button>();
        pageLabel = Ui(galleryGo, "Page", 100, 30)->gameObject()->AddComponent<engine::Text>();
        gallery->pageIndexText = pageLabel;
        gallery->emptyListTip = Ui(galleryGo, "EmptyTip", 100, 30)->gameObject();

        manager->screenshotAutoShow = preview;
        manager->scrollViewCanvas = gallery;
        // Stands outside the service's root, as a button of the game screen would, so the root's
        // activation does not touch it.
        captureButton = Ui(nullptr, "Capture", 80, 80)->gameObject()->AddComponent<engine::Button>();
        // Comes last: from here on the components run and expect every field above to be set.
        root->SetActive(true);
        world.Step();  // the badge starts
    }

    // Runs frames until the preview is up (or `frames` ran out).
    void StepUntilPreview(int frames = 5) {
        // Running out of frames is not reported here, so a caller has to check that the preview is
        // active. If it is already up, no frame runs.
        for (int i = 0; i < frames && !preview->gameObject()->activeSelf(); ++i) world.Step();
    }

    // Asks the manager and not the rig's own folder, so tests write where the service itself
    // saves. File names are appended to the result directly.
    std::string Folder() const { return MobileScreenshotManager::GetScreenshotFolder(); }
};

}  // namespace game::MobileScreenshot::testing
