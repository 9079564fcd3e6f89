/*
 * Describes the sound components to the type registry: each gets a name, a base type and the
 * fields and methods that can be reached by name. Content files name a component by its type
 * string and fill its fields by their strings, so these strings are a data format as much as code.
 * Renaming a C++ member needs only its pointer changed here, while changing a string also needs
 * the content that uses it changed.
 */
#include "shell/sound/SoundTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Toggle.h"
#include "shell/sound/BGMStayCtrl.h"
#include "shell/sound/ButtonSound.h"
#include "shell/sound/ButtonSoundOnClick.h"
#include "shell/sound/DelayEnterAudioListence.h"
#include "shell/sound/Music.h"
#include "shell/sound/SceneSoundPlay.h"
#include "shell/sound/SoundSetting.h"
#include "shell/sound/SoundSettingAudioInfoViewer.h"
#include "shell/sound/SoundSetting_AudioSource.h"

namespace game {

void RegisterSoundTypes(engine::TypeRegistry& registry) {
    using S = SoundSetting;
    registry.Type<S>("SoundSetting")
        .Base<engine::Behaviour>()
        .Field("debugLog", &S::debugLog)
        .Field("addChangeEventListener", &S::addChangeEventListener)
        .Field("music", &S::music)
        .Field("sound", &S::sound)
        .Field("hasInit", &S::hasInit)
        .Field("nowScene", &S::nowScene)
        .Method("Init", &S::Init)
        .Method("FreshStaticList", &S::FreshStaticList)
        .Method("ForceAllFreshState", &S::ForceAllFreshState)
        .Method("OnSound", &S::OnSound)
        .Method("OnMusic", &S::OnMusic)
        .Method("OnSoundToggle", &S::OnSoundToggle)
        .Method("OnMusicToggle", &S::OnMusicToggle);

    using A = SoundSetting_AudioSource;
    // The two AddToTargetList overloads and the private childTransforms are left out, so content
    // chooses the sources through items and cannot preset which children count as seen.
    registry.Type<A>("SoundSetting_AudioSource")
        .Base<engine::Behaviour>()
        .Field("isMusicList", &A::isMusicList)
        .Field("muteInTimeFreeze", &A::muteInTimeFreeze)
        .Field("items", &A::items)
        .Field("autoDetectSelfChild", &A::autoDetectSelfChild)
        .Method("DetectSelfChildAudioSource", &A::DetectSelfChildAudioSource);

    using V = SoundSettingAudioInfoViewer;
    // Only targetAudio and targetSartTime act as inputs. While a source is set, Update overwrites
    // length, process, nowPlaying and nowTime each frame, so values loaded for those four do not
    // last.
    registry.Type<V>("SoundSettingAudioInfoViewer")
        .Base<engine::Behaviour>()
        .Field("targetAudio", &V::targetAudio)
        .Field("length", &V::length)
        .Field("process", &V::process)
        .Field("nowPlaying", &V::nowPlaying)
        .Field("nowTime", &V::nowTime)
        .Field("targetSartTime", &V::targetSartTime)
        .Method("Play", &V::Play)
        .Method("Pause", &V::Pause)
        .Method("UnPause", &V::UnPause)
        .Method("Stop", &V::Stop)
        .Method("SetTime", &V::SetTime)
        .Method("PlayBySetStart", &V::PlayBySetStart);

    // OnSound and OnMusic are also registered for SoundSetting, but here they are bound to the
    // members of Music, so which one a name reaches depends on the component type.
    registry.Type<Music>("Music")
        .Base<engine::Behaviour>()
        .Field("music", &Music::music)
        .Field("sound", &Music::sound)
        .Method("OnSound", &Music::OnSound)
        .Method("OnMusic", &Music::OnMusic);
    registry.Type<BGMStayCtrl>("BGMStayCtrl")
        .Base<engine::Behaviour>()
        .Field("MusicName", &BGMStayCtrl::MusicName)
        .Method("PlayBGM", &BGMStayCtrl::PlayBGM);
    registry.Type<SceneSoundPlay>("SceneSoundPlay")
        .Base<engine::Behaviour>()
        .Field("soundName", &SceneSoundPlay::soundName);
    registry.Type<ButtonSound>("ButtonSound").Base<engine::Behaviour>().Field("click", &ButtonSound::click);
    // Based on ButtonSound rather than directly on Behaviour, so the click field is described
    // once, on the base.
    registry.Type<ButtonSoundOnClick>("ButtonSoundOnClick").Base<ButtonSound>();
    // Has no fields or methods registered: content can place it but has nothing to set on it.
    registry.Type<DelayEnterAudioListence>("DelayEnterAudioListence").Base<engine::Behaviour>();
}

}  // namespace game
