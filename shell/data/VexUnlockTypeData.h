#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// An unlock kind; a car names one through `unlockType`, whose Key is the kind.
class VexUnlockTypeData final : public VexRecord<VexUnlockTypeData>,
                                public IVexPropertyTypeName {
public:
    static constexpr const char* kTypeName = "VexUnlockTypeData";

    VexUnlockTypeData() = default;
    explicit VexUnlockTypeData(std::string key) : VexRecord(std::move(key)) {}

    const std::string& TypeName() const override { return _TypeName; }
    void set_TypeName(const std::string& value) override { Assign(&VexUnlockTypeData::_TypeName, value); }

    void Reset_TypeName() { ResetField(&VexUnlockTypeData::_TypeName); }

    // The field table, in declaration order.
    static std::span<const VexField<VexUnlockTypeData>> Fields();

private:
    std::string _TypeName;  // not read by the game
};

}  // namespace game
