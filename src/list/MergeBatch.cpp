/*
 * Merges the held pairs in order, prefetching every address first, and then empties both buffers.
 */
#include "list/MergeBatch.h"

namespace quornel {

void MergeBatch::Flush()
{
    for (const Pending& pending : pending_)
        list_.PrefetchAddress(View(pending.address));
    try {
        for (const Pending& pending : pending_)
            list_.MergeOrAppend(View(pending.address), View(pending.name));
    } catch (...) {
        // Clearing before rethrowing drops the rest of the batch, so a later Flush does not merge
        // it.
        Reset();
        throw;
    }
    Reset();
}

} // namespace quornel
