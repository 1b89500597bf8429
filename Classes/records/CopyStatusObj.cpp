/*
 * Stores the three given values unchanged; nothing is looked up here.
 */
#include "records/CopyStatusObj.h"

CopyStatusObj::CopyStatusObj(int sceneId, int id, int status) : sceneId(sceneId), id(id), status(status) {}
