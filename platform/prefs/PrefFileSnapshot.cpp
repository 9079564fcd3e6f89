/*
 * Copies a preference file and its logs into a fresh temporary folder. The folder is recorded as
 * soon as it exists and the copy last, so a failure part-way leaves file() empty while the
 * destructor still removes the folder.
 */
#include "platform/prefs/PrefFileSnapshot.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/prefs/PrefFiles.h"

namespace engine {
namespace fs = std::filesystem;

PrefFileSnapshot::PrefFileSnapshot(const fs::path& file) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "prefs-snapshot-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return;
    folder_ = pattern;
    const fs::path copy = folder_ / file.filename();
    if (!fs::copy_file(file, copy, ec)) return;
    // SQLite looks for a log under the name of the database it opens, so the side files take the
    // copy's name.
    for (const char* side : {"-wal", "-journal"}) {
        std::error_code sideEc;
        const fs::path from = PrefFiles::WithSuffix(file, side);
        if (fs::is_regular_file(from, sideEc)) fs::copy_file(from, PrefFiles::WithSuffix(copy, side), sideEc);
    }
    copy_ = copy;
}

PrefFileSnapshot::~PrefFileSnapshot() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

}  // namespace engine
