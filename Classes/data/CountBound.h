#pragma once

// A number from outside (a server message, a downloaded file) that is about to be used as a count
// or a size, checked before it loops or allocates. A count from 0 to `most` is used as it is; any
// other is refused with one log line naming what it counts, and the caller keeps what it holds.
namespace countbound {

// True when 0 <= count <= most; otherwise logs "<what>: count <count> refused (0 to <most>)".
bool within(long long count, long long most, const char* what);

} // namespace countbound
