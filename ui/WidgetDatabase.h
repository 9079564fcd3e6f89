#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "ui/WidgetData.h"

namespace game::Tessaly::Widget {

// The authored panel database, loaded by the resource name "WidgetDatabase". Only `database`
// is read while the game runs; the other operations serve authoring.
class WidgetDatabase : public engine::Object {
public:
    WidgetDatabase() : engine::Object("WidgetDatabase") {}

    std::vector<WidgetData> database;

    void Add(const WidgetData& row) { database.push_back(row); }
    // The first row with the same id and template path.
    void Remove(const WidgetData& row);
    // Out of range: an error line and no change.
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // The row at that index; nothing (and an error line) outside the rows.
    const WidgetData* GameUI(int index) const;
    // By the member names of the ids, A to Z; rows of one id keep their order.
    void SortAlphabeticallyAtoZ();
    std::vector<WidgetData>& GetDatabase() { return database; }
    // The first row of that id, or nothing.
    const WidgetData* Find(WidgetName id) const;
};

}  // namespace game::Tessaly::Widget
