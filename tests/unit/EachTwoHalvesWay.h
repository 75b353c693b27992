// Runs a check of work done in two halves each way the helper can do it, whatever the machine.
#pragma once

#include <gtest/gtest.h>

#include "system/TwoHalves.h"

namespace polinom {

// check(halves) as the work's size and the processor decide; split on two threads; split, but
// with no second thread to be had, so that one thread does both halves.
template <typename TCheck>
void EachTwoHalvesWay(const TCheck& check) {
    {
        SCOPED_TRACE("as the size decides");
        check(TTwoHalves());
    }
    {
        SCOPED_TRACE("on two threads");
        check(TTwoHalves::EveryJobSplit());
    }
    {
        SCOPED_TRACE("no second thread");
        check(TTwoHalves::EveryJobSplitWithoutASecondThread());
    }
}

}  // namespace polinom
