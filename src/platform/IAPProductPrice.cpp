/*
 * Holds the single price list, which is built on first use.
 */
#include "platform/IAPProductPrice.h"

namespace emberlyn {

IAPProductPrice& IAPProductPrice::sharedInstance() {
    static IAPProductPrice instance;
    return instance;
}

}  // namespace emberlyn
