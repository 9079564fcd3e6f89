/*
 * Pairs the registered name of each setting with a pointer to the member of class T, so classes
 * without a common base can share one list. A class that lacks one of the members fails to compile
 * when it instantiates the template. The settings are split over two functions, and each registers
 * only its own share.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

// The settings that both tween components (the panel tween and the game-wide named tween)
// declare under the same names, registered in one place for either class.
template <class T>
void RegisterTweenTimingFields(engine::TypeBuilder<T>& b) {
    // The member's type comes from T, so each class can keep its own enum of kinds under this
    // name.
    b.Field("tweenType", &T::tweenType);
    b.Field("tweenName", &T::tweenName);
    b.Field("showTime", &T::showTime);
    b.Field("hideTime", &T::hideTime);
    b.Field("showDelayTime", &T::showDelayTime);
    b.Field("hideDelayTime", &T::hideDelayTime);
    b.Field("showEase", &T::showEase);
    b.Field("useShowAnmation", &T::useShowAnmation);
    b.Field("useHideAnmation", &T::useHideAnmation);
    b.Field("showAnimationCurve", &T::showAnimationCurve);
    b.Field("hideAnimationgCurve", &T::hideAnimationgCurve);
    b.Field("hideEase", &T::hideEase);
    b.Field("ignoreTimeScale", &T::ignoreTimeScale);
    b.Field("showLoopTime", &T::showLoopTime);
    b.Field("showLoopType", &T::showLoopType);
    b.Field("hideLoopTime", &T::hideLoopTime);
    b.Field("hideLoopType", &T::hideLoopType);
    b.Field("autoPlay", &T::autoPlay);
    b.Field("autoPlayThisID", &T::autoPlayThisID);
    b.Field("isTweening", &T::isTweening);
    b.Field("isRelated", &T::isRelated);
}

// Of the animated values, only positions, angles, scales, sizes and colours are covered. The panel
// tween's alpha, fill amount and gradient values are not in this list; adding one here would
// demand that member of every class that uses the template.
template <class T>
void RegisterTweenTargetFields(engine::TypeBuilder<T>& b) {
    b.Field("isTransfromPosition", &T::isTransfromPosition);
    b.Field("isSprite", &T::isSprite);
    b.Field("isShow", &T::isShow);
    b.Field("isHide", &T::isHide);
    b.Field("useTweenOverCall", &T::useTweenOverCall);
    b.Field("ShowOverNextIDToPlayer", &T::ShowOverNextIDToPlayer);
    b.Field("HideOverNextIDToPlayer", &T::HideOverNextIDToPlayer);
    b.Field("ShowOverNextIDToPlayerDelay", &T::ShowOverNextIDToPlayerDelay);
    b.Field("HideOverNextIDToPlayerDelay", &T::HideOverNextIDToPlayerDelay);
    // The strings repeat the member names letter for letter, so this pair differs in its first
    // capital. Keep both as they are when tidying names.
    b.Field("showOverIsUseShow", &T::showOverIsUseShow);
    b.Field("HideOverIsUseShow", &T::HideOverIsUseShow);
    b.Field("showStartPosition", &T::showStartPosition);
    b.Field("showTargetPosition", &T::showTargetPosition);
    b.Field("hidePosition", &T::hidePosition);
    b.Field("showStartAngle", &T::showStartAngle);
    b.Field("showTargetAngle", &T::showTargetAngle);
    b.Field("hideAngle", &T::hideAngle);
    b.Field("showStartScale", &T::showStartScale);
    b.Field("showTargetScale", &T::showTargetScale);
    b.Field("hideScale", &T::hideScale);
    b.Field("showStartSize", &T::showStartSize);
    b.Field("showTargetSize", &T::showTargetSize);
    b.Field("hideSize", &T::hideSize);
    b.Field("showStartColor", &T::showStartColor);
    b.Field("showTargetColor", &T::showTargetColor);
    b.Field("hideColor", &T::hideColor);
}

}  // namespace game
