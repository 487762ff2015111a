#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

namespace quorvel {

// Stored records that repeat the id of a record before them are damaged records: loaded as they
// are, every look-up by id would find the first, so that editing, renaming or deleting a later one
// would change the first. The first record with an id keeps it, since it is the one every look-up
// and every reference to the id found so far; each later one is given a fresh id.
//
// `idOf(index)` is the id of the record at `index` of `count`, as a reference the new id is
// written through. `freshId()` is a candidate for a new id, none when no id is left; one that a
// record already has is passed over. `renumbered(index, repeatedId)` hears of each record given a
// new id. Answers the positions, in ascending order, of the repeated records no id was left for.
template <typename IdOf, typename FreshId, typename Renumbered>
std::vector<std::size_t> giveRepeatedIdsFreshOnes(std::size_t count, IdOf&& idOf, FreshId&& freshId,
                                                  Renumbered&& renumbered) {
    using Id = std::remove_cvref_t<std::invoke_result_t<IdOf&, std::size_t>>;
    std::set<Id, std::less<>> taken;
    for (std::size_t index = 0; index < count; ++index) {
        taken.insert(idOf(index));
    }
    std::set<Id, std::less<>> seen;
    std::vector<std::size_t> leftWithout;
    for (std::size_t index = 0; index < count; ++index) {
        Id& id = idOf(index);
        if (seen.insert(id).second) {
            continue;
        }
        std::optional<Id> fresh = freshId();
        while (fresh && taken.contains(*fresh)) {
            fresh = freshId();
        }
        if (!fresh) {
            leftWithout.push_back(index);
            continue;
        }
        const Id repeated = id;
        id = *fresh;
        taken.insert(id);
        seen.insert(id);
        renumbered(index, repeated);
    }
    return leftWithout;
}

}  // namespace quorvel
