/*
 * Checks a count against an inclusive range; with a negative limit every count is refused, even 0.
 */
#include "data/CountBound.h"

#include "engine/base/Log.h"

namespace countbound {

bool within(long long count, long long most, const char* what) {
    if (count >= 0 && count <= most)
        return true;
    engine::log("%s: count %lld refused (0 to %lld)", what ? what : "count", count, most < 0 ? 0 : most);
    return false;
}

} // namespace countbound
