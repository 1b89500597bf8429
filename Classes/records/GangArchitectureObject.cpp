/*
 * Sets a building's kind, leaving the level at 1 unless given.
 */
#include "records/GangArchitectureObject.h"

GangArchitectureObject::GangArchitectureObject(int id) : id(id) {}

GangArchitectureObject::GangArchitectureObject(int id, int level) : id(id), level(level) {}
