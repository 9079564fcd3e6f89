/*
 * Edits the options in place, so call it before constructing the GameHost that reads them.
 */
#include "app/DevHost.h"

#include "app/DevTypes.h"

namespace game {

void AddDevelopmentContent(GameHost::Options& options) {
    options.extraContentDirs.push_back("dev");
    options.registerExtraTypes = RegisterDevTypes;
    options.streamingAssetsDir = "dev/StreamingAssets";
    // A data folder named explicitly is kept without the suffix.
    if (options.dataDir.empty()) options.dataDirSuffix = "-dev";
}

}  // namespace game
