/*
 * Unregisters an observer by its address as its destruction ends.
 */
#include "net/NetObserver.h"

#include "net/MessageCenter.h"

NetObserver::~NetObserver() {
    // The derived part is already destroyed here, so the pointer may only be compared, not called
    // through.
    MessageCenter::forgetObserver(this);
}
