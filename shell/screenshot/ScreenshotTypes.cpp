/*
 * Describes the screenshot behaviours to the type registry, so that their fields and methods can
 * be found by text name. Each entry is one chain: the type name, its base class, then any members,
 * given as a text name and a member pointer. The compiler checks the pointer but not the text, so
 * renaming a member leaves its registered name as it was; the two are kept alike here, odd
 * spellings included.
 */
#include "shell/screenshot/ScreenshotTypes.h"

#include "platform/core/TypeRegistry.h"
#include "shell/screenshot/MobileScreenshotAutoShow.h"
#include "shell/screenshot/MobileScreenshotBrowerButton.h"
#include "shell/screenshot/MobileScreenshotElement.h"
#include "shell/screenshot/MobileScreenshotManager.h"
#include "shell/screenshot/MobileScreenshotScrollRect.h"
#include "shell/screenshot/MobileScreenshotScrollView.h"
#include "shell/screenshot/TextureUtility.h"

namespace game {

using namespace MobileScreenshot;

// The one-letter aliases just shorten the member pointers; each serves the chain right below it.
void RegisterScreenshotTypes(engine::TypeRegistry& registry) {
    // Registered without fields or methods, so the entry gives just the type's name and base.
    registry.Type<TextureUtility>("MobileScreenshot.TextureUtility").Base<engine::Behaviour>();

    using M = MobileScreenshotManager;
    // dataList, currnetScreenshotData, the callback and the static members are left out.
    // GetScreenshot and Show are overloaded, so a cast must name the wanted form: the
    // GetScreenshot that takes a button and passes an empty callback, and the Show that takes an
    // index. Without the casts the member pointers would be ambiguous and not compile.
    registry.Type<M>("MobileScreenshot.MobileScreenshotManager")
        .Base<engine::Behaviour>()
        .Field("screenshotAutoShow", &M::screenshotAutoShow)
        .Field("screenshotLogo", &M::screenshotLogo)
        .Field("screenshotLogoAlpha", &M::screenshotLogoAlpha)
        .Field("screenshotLogotAnchor", &M::screenshotLogotAnchor)
        .Field("addLogo", &M::addLogo)
        .Field("limitScreenshotSize", &M::limitScreenshotSize)
        .Field("screenshotTargetSize", &M::screenshotTargetSize)
        .Field("screenshotFilePathList", &M::screenshotFilePathList)
        .Field("scrollViewCanvas", &M::scrollViewCanvas)
        .Field("pictureFormat", &M::pictureFormat)
        .Field("inProcess", &M::inProcess)
        .Field("screenshotButton", &M::screenshotButton)
        .Field("initFlag", &M::initFlag)
        .Method("Reset", &M::Reset)
        .Method("Init", &M::Init)
        .Method("GetScreenshot", static_cast<void (M::*)(engine::Button*)>(&M::GetScreenshot))
        .Method("UnlockScreenshotProcess", &M::UnlockScreenshotProcess)
        .Method("Show", static_cast<void (M::*)(int)>(&M::Show))
        .Method("Hide", &M::Hide)
        .Method("ClearAllScreenshots", &M::ClearAllScreenshots);

    using A = MobileScreenshotAutoShow;
    // Hide is cast to the form that takes a bool, which fixes the signature registered under that
    // name; a change to that parameter has to be made in the cast as well, or the line stops
    // compiling.
    registry.Type<A>("MobileScreenshot.MobileScreenshotAutoShow")
        .Base<engine::Behaviour>()
        .Field("enableAutoShow", &A::enableAutoShow)
        .Field("autoHideShowDuration", &A::autoHideShowDuration)
        .Field("intervalLeft", &A::intervalLeft)
        .Field("showElement", &A::showElement)
        .Field("hideTweenDuration", &A::hideTweenDuration)
        .Field("canvasGroup", &A::canvasGroup)
        .Field("delayShow", &A::delayShow)
        .Field("autoHide", &A::autoHide)
        .Field("setTimeScale", &A::setTimeScale)
        .Field("browerButton", &A::browerButton)
        .Field("maxAnimationLocalScale", &A::maxAnimationLocalScale)
        .Field("animationRoot", &A::animationRoot)
        .Field("animationHidePosition", &A::animationHidePosition)
        .Field("animationSavePosition", &A::animationSavePosition)
        .Field("animationSaveInitPosition", &A::animationSaveInitPosition)
        .Field("initLocalPosition", &A::initLocalPosition)
        .Field("initLocalScale", &A::initLocalScale)
        .Field("buttons", &A::buttons)
        .Field("bgMask", &A::bgMask)
        .Field("initBgMaskColor", &A::initBgMaskColor)
        .Field("saveAnimationDurationVector", &A::saveAnimationDurationVector)
        .Field("saveAnimationRotationValueVector", &A::saveAnimationRotationValueVector)
        .Field("saveMoveTweenType", &A::saveMoveTweenType)
        .Method("Reset", &A::Reset)
        .Method("Hide", static_cast<void (A::*)(bool)>(&A::Hide))
        .Method("SaveCurrentScreenshot", &A::SaveCurrentScreenshot)
        .Method("DiscardCurrentScreenshot", &A::DiscardCurrentScreenshot);

    using B = MobileScreenshotBrowerButton;
    // The type name is spelled Brower while the methods are spelled Browser; both strings follow
    // the class as written.
    registry.Type<B>("MobileScreenshot.MobileScreenshotBrowerButton")
        .Base<engine::Behaviour>()
        .Field("dotFlag", &B::dotFlag)
        .Field("targetElementCountText", &B::targetElementCountText)
        .Field("rootTransform", &B::rootTransform)
        .Method("Reset", &B::Reset)
        .Method("ShowScreenshotBrowser", &B::ShowScreenshotBrowser)
        .Method("ShowScreenshotBrowserWithIndex", &B::ShowScreenshotBrowserWithIndex);

    using E = MobileScreenshotElement;
    // The record an element shows, its data member, is left out: the scroll view hands it over
    // again through Load as it updates.
    registry.Type<E>("MobileScreenshot.MobileScreenshotElement")
        .Base<engine::Behaviour>()
        .Field("image", &E::image)
        .Field("scrollView", &E::scrollView)
        .Field("manager", &E::manager)
        .Field("emptyColor", &E::emptyColor)
        .Field("positionVector", &E::positionVector)
        .Method("Reset", &E::Reset)
        .Method("ReLoad", &E::ReLoad)
        .Method("Clear", &E::Clear);

    using S = MobileScreenshotScrollView;
    // dataList is left out, since Load replaces it as a whole, while the pool in
    // screenshotElementList is registered; if that list already holds elements, Init builds none.
    // PageStep is cast to the one-argument form, which glides instead of jumping. The drag methods
    // take no arguments, like the events MobileScreenshotScrollRect raises; OnDrag has an empty
    // body, as Update already follows a drag each frame.
    registry.Type<S>("MobileScreenshot.MobileScreenshotScrollView")
        .Base<engine::Behaviour>()
        .Field("setTimeScale", &S::setTimeScale)
        .Field("manager", &S::manager)
        .Field("preLoadCountInSidee", &S::preLoadCountInSidee)
        .Field("preLoadDataLimit", &S::preLoadDataLimit)
        .Field("loop", &S::loop)
        .Field("screenshotElementList", &S::screenshotElementList)
        .Field("elementPrefab", &S::elementPrefab)
        .Field("elementEmptyColor", &S::elementEmptyColor)
        .Field("showPosition", &S::showPosition)
        .Field("pagesOffset", &S::pagesOffset)
        .Field("pageLocalPositionVector", &S::pageLocalPositionVector)
        .Field("pageRoot", &S::pageRoot)
        .Field("targetPagePosition", &S::targetPagePosition)
        .Field("pageMoveSpeed", &S::pageMoveSpeed)
        .Field("pageMoveDuration", &S::pageMoveDuration)
        .Field("loopClampCount", &S::loopClampCount)
        .Field("loadingFlag", &S::loadingFlag)
        .Field("rotationSpeed", &S::rotationSpeed)
        .Field("leftButton", &S::leftButton)
        .Field("rightButton", &S::rightButton)
        .Field("emptyListTip", &S::emptyListTip)
        .Field("pageIndexText", &S::pageIndexText)
        .Field("pageIndexFormat", &S::pageIndexFormat)
        .Field("pageScrollRect", &S::pageScrollRect)
        .Field("_currentDataIndex", &S::_currentDataIndex)
        .Field("_targetDataIndex", &S::_targetDataIndex)
        .Field("onDraging", &S::onDraging)
        .Method("Reset", &S::Reset)
        .Method("PageStep", static_cast<void (S::*)(int)>(&S::PageStep))
        .Method("OnBeginDrag", &S::OnBeginDrag)
        .Method("OnDrag", &S::OnDrag)
        .Method("OnEndDrag", &S::OnEndDrag);

    using R = MobileScreenshotScrollRect;
    // The base is ScrollRect here, not Behaviour as in the entries above, matching the C++ base
    // class. Just the events are listed; the drag overrides, which take pointer data, are not.
    registry.Type<R>("MobileScreenshot.MobileScreenshotScrollRect")
        .Base<engine::ScrollRect>()
        .Field("onBeginDragEvent", &R::onBeginDragEvent)
        .Field("onDragEvent", &R::onDragEvent)
        .Field("onEndDragEvent", &R::onEndDragEvent);
}

}  // namespace game
