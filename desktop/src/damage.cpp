/*
 * Finds which items differ between two scenes. The equal start and end are skipped, and the middle
 * is matched by figure, walking the new items in order. An altered item is reported in both its
 * old and its new form. The results point into the two scenes, which must outlive them.
 */
#include "damage.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace desktop {

using runtime::SceneItem;

std::vector<const SceneItem*> differences(const runtime::Scene& before, const runtime::Scene& after) {
    // From one frame to the next, nearly everything stays.
    const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
    // Stopping at the first mismatch keeps the equal end from overlapping the equal start.
    const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::make_reverse_iterator(oldFirst),
                                                  after.rbegin(), std::make_reverse_iterator(newFirst));
    const std::span<const SceneItem> oldItems(oldFirst, oldLast.base());
    const std::span<const SceneItem> newItems(newFirst, newLast.base());

    std::unordered_map<const runtime::Figure*, std::size_t> oldPlaces;
    for (std::size_t i = 0; i < oldItems.size(); ++i) oldPlaces[oldItems[i].figure.get()] = i;

    // Items found again, in their old order, have stayed. Whatever lies between them has not.
    std::vector<const SceneItem*> changed;
    // The number of old items dealt with. From A B C to C A B, finding C reports the old A and B
    // and makes this 3; the new A and B then lie behind it and are reported too.
    std::size_t passed = 0;
    for (const SceneItem& item : newItems) {
        const auto found = oldPlaces.find(item.figure.get());
        if (found == oldPlaces.end() || found->second < passed || oldItems[found->second] != item) {
            changed.push_back(&item);
            continue;
        }
        while (passed < found->second) changed.push_back(&oldItems[passed++]);
        ++passed;
    }
    while (passed < oldItems.size()) changed.push_back(&oldItems[passed++]);
    return changed;
}

}  // namespace desktop
