/*
 * Keeps one process-wide count of the bytes that decoded images hold, and a limit that can change
 * while images are held. A reservation adds to the count; the deleter of the lease it returns
 * subtracts the same amount.
 */
#include "platform/io/ImageBudget.h"

#include <atomic>
#include <string>

#include "platform/core/Debug.h"

namespace engine {
namespace {

std::atomic<int64_t> budget{ImageBudget::kDefaultBytes};
std::atomic<int64_t> inUse{0};

std::string Megabytes(int64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace

void ImageBudget::SetBytes(int64_t bytes) {
    if (bytes <= 0) {
        Debug::LogError("ImageBudget: the image memory budget must be positive, not " + std::to_string(bytes) +
                        "; keeping " + std::to_string(Bytes()));
        return;
    }
    // A limit set below the current use takes nothing back; new reservations fail until enough
    // leases are gone.
    budget.store(bytes, std::memory_order_relaxed);
}

int64_t ImageBudget::Bytes() { return budget.load(std::memory_order_relaxed); }

int64_t ImageBudget::InUse() { return inUse.load(std::memory_order_relaxed); }

ImageBudget::Lease ImageBudget::TryReserve(int64_t bytes) {
    const int64_t limit = Bytes();
    int64_t used = inUse.load(std::memory_order_relaxed);
    do {
        // Subtracting from the limit avoids the overflow that used + bytes could reach with a huge
        // request.
        if (bytes < 0 || bytes > limit - used) {
            Debug::LogError("ImageBudget: refusing to decode an image of " + Megabytes(bytes) + ": decoded images hold " +
                            Megabytes(used) + " of the " + Megabytes(limit) + " budget");
            return nullptr;
        }
    } while (!inUse.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
    // The deleter gives the share back; the pointer itself is never read.
    return Lease(static_cast<const void*>(&inUse), [bytes](const void*) {
        // Runs once, when the last copy goes, so the amount is captured here.
        inUse.fetch_sub(bytes, std::memory_order_relaxed);
    });
}

}  // namespace engine
