/*
 * Fills one record from the tables and saved values, turning exceptions into a log line and a
 * false result.
 */
#include "shell/data/VexLookup.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"

namespace game {

bool LoadVexRecord(IVexData& record, std::string_view typeName, const VexDataDictionary* dictionary,
                   const std::string& key) {
    try {
        // A null dictionary takes the same path as a missing item, so the record is never loaded
        // from table fields.
        if (const VexFieldMap* fields = dictionary ? dictionary->Find(key) : nullptr) {
            record.LoadFromDict(key, fields);
            return true;
        }
        // Without tables there is nothing the saved values could be trusted to belong to.
        if (dictionary) record.LoadFromSavedData(key);
        // Comes after the saved values so that the cleared Key is the final state. If loading them
        // throws, this step is skipped.
        record.SetNullDataState();
        engine::Debug::LogError(engine::Format("Null Item Of Target Key: ({0}).({1})", typeName, key));
    } catch (const std::exception& e) {
        engine::Debug::LogError(engine::Format("Loading ({0}).({1}) failed: {2}", typeName, key, e.what()));
    } catch (...) {
        // Catches what does not derive from std::exception, so nothing thrown while loading
        // reaches the caller.
        engine::Debug::LogError(engine::Format("Loading ({0}).({1}) failed", typeName, key));
    }
    return false;
}

}  // namespace game
