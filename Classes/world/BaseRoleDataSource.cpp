/*
 * Fills the record that tells a role sprite which sheet to load; it comes back autoreleased, so
 * whoever keeps it must retain it.
 */
#include "world/BaseRoleDataSource.h"

BaseRoleDataSource* BaseRoleDataSource::create(BaseRoleType type, int model, int sex, int job, int extra) {
    BaseRoleDataSource* source = engine::createAutoreleased<BaseRoleDataSource>();
    if (source)
        source->initWithType(type, model, sex, job, extra);
    return source;
}

BaseRoleDataSource* BaseRoleDataSource::createWithId(BaseRoleType type, int model) {
    return create(type, model, 0, 0, 0);
}

// Stores the values unchecked, so it cannot fail.
bool BaseRoleDataSource::initWithType(BaseRoleType type_, int model_, int sex_, int job_, int extra_) {
    type = type_;
    model = model_;
    sex = sex_;
    job = job_;
    extra = extra_;
    return true;
}
