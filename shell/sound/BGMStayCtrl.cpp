/*
 * Delays the playlist by 0.1 after Start, and shows the "ToNext" tween when the stored value is
 * exactly 1.
 */
#include "shell/sound/BGMStayCtrl.h"

#include "platform/prefs/Prefs.h"
#include "shell/sound/SoundSetting.h"

namespace game {

void BGMStayCtrl::Start() {
    Invoke("PlayBGM", 0.1f);
    if (engine::Prefs::GetInt("FristTime", 0) == 1) {
        if (showTween) showTween("ToNext");
        // Storing 2 keeps the tween from showing again at the next start.
        engine::Prefs::SetInt("FristTime", 2);
    }
}

void BGMStayCtrl::PlayBGM() { SoundSetting::StartPlaylist(MusicName); }

}  // namespace game
