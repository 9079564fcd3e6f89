#pragma once

namespace game {

// Which more-games page a request opens: the tabbed window or the list dialog.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

}  // namespace game
