/*
 * Edits and searches the list of panel rows in place. Lookups return pointers into the vector, so
 * adding, removing or sorting rows can leave an earlier result dangling or pointing at another
 * row.
 */
#include "ui/WidgetDatabase.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"

namespace game::Tessaly::Widget {

void WidgetDatabase::Remove(const WidgetData& row) {
    auto it = std::find_if(database.begin(), database.end(), [&row](const WidgetData& r) {
        return r.Id == row.Id && r.perfabPath == row.perfabPath;
    });
    if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
    // With three rows, 0 to 2 pass, while -1 and 3 are refused.
    if (index < 0 || index >= COUNT()) {
        engine::Debug::LogError("WidgetDatabase.RemoveAt: no row at index " + std::to_string(index));
        return;
    }
    database.erase(database.begin() + index);
}

const WidgetData* WidgetDatabase::GameUI(int index) const {
    if (index < 0 || index >= COUNT()) {
        engine::Debug::LogError("WidgetDatabase.GameUI: no row at index " + std::to_string(index));
        return nullptr;
    }
    return &database[static_cast<size_t>(index)];
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
    // The order follows the text, not the enum value: DailyPanel (3) comes before TopBar (0).
    // Stability also keeps Find returning the same row when an id occurs twice.
    std::stable_sort(database.begin(), database.end(),
                     [](const WidgetData& a, const WidgetData& b) { return WidgetNameToString(a.Id) < WidgetNameToString(b.Id); });
}

const WidgetData* WidgetDatabase::Find(WidgetName id) const {
    for (const WidgetData& row : database)
        if (row.Id == id) return &row;
    return nullptr;
}

}  // namespace game::Tessaly::Widget
