/*
 * Keeps the store in frame-commit mode for this object's lifetime and commits at each frame end.
 */
#include "platform/prefs/PrefsFrameCommit.h"

namespace engine {

PrefsFrameCommit::PrefsFrameCommit(PrefStore& store) : store_(store) { store_.SetFrameCommits(true); }

PrefsFrameCommit::~PrefsFrameCommit() { store_.SetFrameCommits(false); }

void PrefsFrameCommit::OnFrameEnd() { store_.Commit(); }

}  // namespace engine
