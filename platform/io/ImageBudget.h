#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The memory that decoded images may hold together. Small compressed files can each claim a
// large picture, and a scene or a server listing many of them would take more memory than
// the phone has; past the budget a decode is refused with an error line. An image's share is
// given back when the last holder of its lease lets go.
class ImageBudget {
public:
    // A share of the budget; empty when none was taken. Copies share one reservation.
    using Lease = std::shared_ptr<const void>;

    static constexpr int64_t kDefaultBytes = int64_t{256} * 1024 * 1024;
    // A setting of the app. A value that is not positive is refused with an error line.
    static void SetBytes(int64_t bytes);
    static int64_t Bytes();
    // What the images decoded and still held take now.
    static int64_t InUse();

    // Reserves `bytes` for an image about to be decoded, or logs and gives nothing when it
    // does not fit in what is left.
    static Lease TryReserve(int64_t bytes);
};

}  // namespace engine
