// The common road of the numeric entry points: refuse null pointers, compute from the
// values, hand the result back in a block.
#pragma once

#include "frame/frame.h"

#include <type_traits>

namespace talvo {

// f of the pointed-to values in a result block; SQL NULL when any pointer is null.
template <class F, class... A>
auto* call(F f, const A*... a)
{
    using R = decltype(result(f(*a...)));
    if (any_null(a...)) return R{nullptr};
    return result(f(*a...));
}

// As call, and SQL NULL (no block) when the values lie outside the domain.
template <class D, class F, class... A>
auto* call_in(D domain, F f, const A*... a)
{
    using R = decltype(result(f(*a...)));
    if (any_null(a...) || !domain(*a...)) return R{nullptr};
    return result(f(*a...));
}

}  // namespace talvo
