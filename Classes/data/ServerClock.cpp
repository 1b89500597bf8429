/*
 * Defines the shared clock value, which reads 0 until first changed.
 */
#include "data/ServerClock.h"

std::atomic<int64_t> ServerClock::value_{0};
