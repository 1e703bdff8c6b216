// The routine table: one trampoline per declared function, made from its entry point's C
// type. Its rows are generated from sql/talvo.sql at build time by
// `scripts/udr_face.py routines` into <build>/generated/udr_routines.inc, one a function:
//
//     routine<&::year, K::Integer, K::Timestamp>("year", true),
//
// the entry point, the kinds of its result and of its arguments (adapter.h), then its
// EXTERNAL NAME and whether its result block is freed (FREE_IT).
#include "udr/adapter.h"

#include "talvo/public_headers.h"

namespace talvo::udr {
namespace {

using K = Kind;

constexpr Routine kRoutines[] = {
#include "udr_routines.inc"
};

}  // namespace

const Routine* routines_begin() { return kRoutines; }
const Routine* routines_end() { return kRoutines + sizeof kRoutines / sizeof kRoutines[0]; }

}  // namespace talvo::udr
