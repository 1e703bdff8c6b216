// The routine table, generated from sql/talvo.sql by scripts/udr_face.py: one
// trampoline per declared function, made from its entry point's C type.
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
