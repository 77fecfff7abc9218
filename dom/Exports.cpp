/*
 * Lets callers start and stop the DOM layer along with its implementation object, and empty the
 * reference pointers they hold.
 */
#include "DrevanVelkor/Exports.h"

#include "dom/Lifecycle.h"

int XML_CreateImplementation(RefPointer<DOM::ImpDOMImplementation>* implementation) {
    const int result = DOM::Startup();
    // Runs whatever DOM::Startup returned, so a caller that gets 0 still receives an object, with
    // the result as its word.
    implementation->Reset(new DOM::ImpDOMImplementation)->setWord(result);
    return result != DOM::NotStarted ? 1 : 0;
}

int XML_ReleaseImplementation(RefPointer<DOM::ImpDOMImplementation>* implementation) {
    implementation->Reset();
    return DOM::Shutdown();
}

void XML_ReleaseRefPointer(RefPointer<DOM::CommonBase>* holder) {
    holder->Reset();
}

void XML_ReleaseString(RefPointer<std::wstring>* holder) {
    if (*holder) {
        (*holder)->clear();
        holder->Reset();
    }
}
