// The common road of an entry point: refuse null pointers, compute from the values,
// hand the result back.
#pragma once

#include "frame/frame.h"

namespace talvo {

// The value an argument pointer stands for: the pointed-to number or record, and for
// text the pointer itself (a NUL-terminated string).
template <class T>
const T& value_of(const T* p)
{
    return *p;
}
inline const char* value_of(const char* s) { return s; }

// f of the argument values, which returns its own result pointer (a block, or SQL
// NULL); SQL NULL without calling f when any argument is null.
template <class F, class... A>
auto* call_block(F f, const A*... a)
{
    using R = decltype(f(value_of(a)...));
    if (any_null(a...)) return R{nullptr};
    return f(value_of(a)...);
}

// f of the argument values in a result block; SQL NULL when any argument is null.
template <class F, class... A>
auto* call(F f, const A*... a)
{
    using R = decltype(result(f(value_of(a)...)));
    if (any_null(a...)) return R{nullptr};
    return result(f(value_of(a)...));
}

// As call, and SQL NULL (no block) when the values lie outside the domain.
template <class D, class F, class... A>
auto* call_in(D domain, F f, const A*... a)
{
    using R = decltype(result(f(value_of(a)...)));
    if (any_null(a...) || !domain(value_of(a)...)) return R{nullptr};
    return result(f(value_of(a)...));
}

// f of the calendar fields of a timestamp record, as the function for call and
// call_block: call(on_fields(f), ts) is f(decode(ts)) for a non-null ts.
template <class F>
auto on_fields(F f)
{
    return [f](const ISC_TIMESTAMP& ts) { return f(decode(&ts)); };
}

}  // namespace talvo
