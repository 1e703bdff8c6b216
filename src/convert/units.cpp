// Unit conversions: every entry point is one row of the conversion table.
#include "convert/units.h"

#include "talvo/functions.h"

#include "frame/call.h"

#include <cstddef>
#include <iterator>

using namespace talvo;
using namespace talvo::units;

namespace {

// The table row of a conversion; a name without a row does not compile.
constexpr std::size_t row(std::string_view name)
{
    // The scan runs from the front and stops at the first match, so if a name stood in the table
    // twice, the later row could not be reached through this function. The comparison covers the
    // whole name including its length and case: "g2oz" does not match a row named "g2oztr". The
    // index is returned rather than the row because convert takes it as a template argument.
    for (std::size_t i = 0; i < std::size(kConversions); ++i)
        if (kConversions[i].name == name) return i;
    // Reaching a throw ends constant evaluation, so the expression is no longer a constant and
    // cannot serve as a template argument; that is what turns a missing name into a compile error.
    // The check depends on row being called where a constant is required, as in
    // convert<row("...")>. A call evaluated at run time would throw a const char* instead.
    throw "no conversion of this name";
}

// Row is a template argument, so the search by name is finished at compile time and a call at run
// time goes straight to its row. Each row used gets its own instantiation. The pointer v is not
// dereferenced here: it is handed to call together with a function on a plain double, so the
// conversion itself never deals with pointers.
template <std::size_t Row>
double* convert(const double* v)
{
    // The lambda needs no capture, since Row is a compile-time constant. round_to_double works on
    // the finished result of apply, so this function adds no rounding of its own between the steps
    // of a formula.
    return call([](double x) { return round_to_double(apply(kConversions[Row], x)); }, v);
}

}  // namespace

// Fuel consumption
TALVO_EXPORT double* lp100km2mpl(const double* v) { return convert<row("lp100km2mpl")>(v); }
// Only the string selects the row; the name of the function takes no part in the lookup. A
// misspelt string fails to compile, but a string copied from a neighbouring line names an existing
// row, so it compiles and converts the wrong way or to the wrong unit. When adding a conversion,
// compare the function name and the string by eye.
TALVO_EXPORT double* mpl2lp100km(const double* v) { return convert<row("mpl2lp100km")>(v); }
TALVO_EXPORT double* lp100km2kmpl(const double* v) { return convert<row("lp100km2kmpl")>(v); }
TALVO_EXPORT double* kmpl2lp100km(const double* v) { return convert<row("kmpl2lp100km")>(v); }
// This conversion and the next have no entry point for the opposite direction, unlike the pairs
// around them.
TALVO_EXPORT double* mpgbgal2lp100km(const double* v) { return convert<row("mpgbgal2lp100km")>(v); }
TALVO_EXPORT double* mpusgal2lp100km(const double* v) { return convert<row("mpusgal2lp100km")>(v); }

// Length
TALVO_EXPORT double* mm2p(const double* v) { return convert<row("mm2p")>(v); }
// The two directions of a pair are looked up as separate rows. Nothing in this file derives one
// from the other or checks that they undo each other, so a changed value in one row has to be
// matched in its partner.
TALVO_EXPORT double* p2mm(const double* v) { return convert<row("p2mm")>(v); }
TALVO_EXPORT double* m2nm(const double* v) { return convert<row("m2nm")>(v); }
TALVO_EXPORT double* nm2m(const double* v) { return convert<row("nm2m")>(v); }
TALVO_EXPORT double* m2nl(const double* v) { return convert<row("m2nl")>(v); }
TALVO_EXPORT double* nl2m(const double* v) { return convert<row("nl2m")>(v); }
TALVO_EXPORT double* m2cbl(const double* v) { return convert<row("m2cbl")>(v); }
TALVO_EXPORT double* cbl2m(const double* v) { return convert<row("cbl2m")>(v); }
TALVO_EXPORT double* m2shot(const double* v) { return convert<row("m2shot")>(v); }
TALVO_EXPORT double* shot2m(const double* v) { return convert<row("shot2m")>(v); }
// From here the metric side changes between m and km from pair to pair, so a result in m has to be
// scaled before it is passed to a conversion that starts from km.
TALVO_EXPORT double* km2sm(const double* v) { return convert<row("km2sm")>(v); }
TALVO_EXPORT double* sm2km(const double* v) { return convert<row("sm2km")>(v); }
TALVO_EXPORT double* km2lea(const double* v) { return convert<row("km2lea")>(v); }
TALVO_EXPORT double* lea2km(const double* v) { return convert<row("lea2km")>(v); }
TALVO_EXPORT double* m2li(const double* v) { return convert<row("m2li")>(v); }
TALVO_EXPORT double* li2m(const double* v) { return convert<row("li2m")>(v); }
TALVO_EXPORT double* m2rd(const double* v) { return convert<row("m2rd")>(v); }
TALVO_EXPORT double* rd2m(const double* v) { return convert<row("rd2m")>(v); }
TALVO_EXPORT double* m2ch(const double* v) { return convert<row("m2ch")>(v); }
TALVO_EXPORT double* ch2m(const double* v) { return convert<row("ch2m")>(v); }
TALVO_EXPORT double* m2fur(const double* v) { return convert<row("m2fur")>(v); }
TALVO_EXPORT double* fur2m(const double* v) { return convert<row("fur2m")>(v); }
TALVO_EXPORT double* m2fm(const double* v) { return convert<row("m2fm")>(v); }
TALVO_EXPORT double* fm2m(const double* v) { return convert<row("fm2m")>(v); }
TALVO_EXPORT double* km2mile(const double* v) { return convert<row("km2mile")>(v); }
TALVO_EXPORT double* mile2km(const double* v) { return convert<row("mile2km")>(v); }
TALVO_EXPORT double* m2yd(const double* v) { return convert<row("m2yd")>(v); }
TALVO_EXPORT double* yd2m(const double* v) { return convert<row("yd2m")>(v); }
TALVO_EXPORT double* m2ft(const double* v) { return convert<row("m2ft")>(v); }
TALVO_EXPORT double* ft2m(const double* v) { return convert<row("ft2m")>(v); }
TALVO_EXPORT double* m2in(const double* v) { return convert<row("m2in")>(v); }
TALVO_EXPORT double* in2m(const double* v) { return convert<row("in2m")>(v); }

// Area
TALVO_EXPORT double* sqm2sqyd(const double* v) { return convert<row("sqm2sqyd")>(v); }
TALVO_EXPORT double* sqyd2sqm(const double* v) { return convert<row("sqyd2sqm")>(v); }
TALVO_EXPORT double* sqm2ac(const double* v) { return convert<row("sqm2ac")>(v); }
TALVO_EXPORT double* ac2sqm(const double* v) { return convert<row("ac2sqm")>(v); }
TALVO_EXPORT double* sqm2sqft(const double* v) { return convert<row("sqm2sqft")>(v); }
TALVO_EXPORT double* sqft2sqm(const double* v) { return convert<row("sqft2sqm")>(v); }
TALVO_EXPORT double* sqm2morgen(const double* v) { return convert<row("sqm2morgen")>(v); }
TALVO_EXPORT double* morgen2sqm(const double* v) { return convert<row("morgen2sqm")>(v); }
TALVO_EXPORT double* sqm2ha(const double* v) { return convert<row("sqm2ha")>(v); }
TALVO_EXPORT double* ha2sqm(const double* v) { return convert<row("ha2sqm")>(v); }
TALVO_EXPORT double* sqm2ar(const double* v) { return convert<row("sqm2ar")>(v); }
TALVO_EXPORT double* ar2sqm(const double* v) { return convert<row("ar2sqm")>(v); }

// Volume
TALVO_EXPORT double* l2usbu(const double* v) { return convert<row("l2usbu")>(v); }
TALVO_EXPORT double* usbu2l(const double* v) { return convert<row("usbu2l")>(v); }
TALVO_EXPORT double* l2gbbu(const double* v) { return convert<row("l2gbbu")>(v); }
TALVO_EXPORT double* gbbu2l(const double* v) { return convert<row("gbbu2l")>(v); }
// The spelling cbm is used by this pair alone, while the conversions below write cum. The lookup
// compares exact text, so the spelling here and in the table must change together.
TALVO_EXPORT double* cbm2rt(const double* v) { return convert<row("cbm2rt")>(v); }
TALVO_EXPORT double* rt2cbm(const double* v) { return convert<row("rt2cbm")>(v); }
TALVO_EXPORT double* ml2cup(const double* v) { return convert<row("ml2cup")>(v); }
TALVO_EXPORT double* cup2ml(const double* v) { return convert<row("cup2ml")>(v); }
TALVO_EXPORT double* cum2cuyd(const double* v) { return convert<row("cum2cuyd")>(v); }
TALVO_EXPORT double* cuyd2cum(const double* v) { return convert<row("cuyd2cum")>(v); }
TALVO_EXPORT double* cum2cuft(const double* v) { return convert<row("cum2cuft")>(v); }
TALVO_EXPORT double* cuft2cum(const double* v) { return convert<row("cuft2cum")>(v); }
TALVO_EXPORT double* cum2cuin(const double* v) { return convert<row("cum2cuin")>(v); }
TALVO_EXPORT double* cuin2cum(const double* v) { return convert<row("cuin2cum")>(v); }
TALVO_EXPORT double* l2usgal(const double* v) { return convert<row("l2usgal")>(v); }
TALVO_EXPORT double* usgal2l(const double* v) { return convert<row("usgal2l")>(v); }
TALVO_EXPORT double* l2gbgal(const double* v) { return convert<row("l2gbgal")>(v); }
TALVO_EXPORT double* gbgal2l(const double* v) { return convert<row("gbgal2l")>(v); }
TALVO_EXPORT double* l2usqt(const double* v) { return convert<row("l2usqt")>(v); }
TALVO_EXPORT double* usqt2l(const double* v) { return convert<row("usqt2l")>(v); }
TALVO_EXPORT double* l2gbqt(const double* v) { return convert<row("l2gbqt")>(v); }
TALVO_EXPORT double* gbqt2l(const double* v) { return convert<row("gbqt2l")>(v); }
TALVO_EXPORT double* l2uspt(const double* v) { return convert<row("l2uspt")>(v); }
TALVO_EXPORT double* uspt2l(const double* v) { return convert<row("uspt2l")>(v); }
TALVO_EXPORT double* l2gbpt(const double* v) { return convert<row("l2gbpt")>(v); }
TALVO_EXPORT double* gbpt2l(const double* v) { return convert<row("gbpt2l")>(v); }
TALVO_EXPORT double* ml2usfloz(const double* v) { return convert<row("ml2usfloz")>(v); }
TALVO_EXPORT double* usfloz2ml(const double* v) { return convert<row("usfloz2ml")>(v); }
TALVO_EXPORT double* ml2gbfloz(const double* v) { return convert<row("ml2gbfloz")>(v); }
TALVO_EXPORT double* gbfloz2ml(const double* v) { return convert<row("gbfloz2ml")>(v); }
TALVO_EXPORT double* l2bbl(const double* v) { return convert<row("l2bbl")>(v); }
TALVO_EXPORT double* bbl2l(const double* v) { return convert<row("bbl2l")>(v); }

// Mass
TALVO_EXPORT double* g2dra(const double* v) { return convert<row("g2dra")>(v); }
TALVO_EXPORT double* dra2g(const double* v) { return convert<row("dra2g")>(v); }
TALVO_EXPORT double* g2obu(const double* v) { return convert<row("g2obu")>(v); }
TALVO_EXPORT double* obu2g(const double* v) { return convert<row("obu2g")>(v); }
// This pair lists the direction into g first, the reverse of its neighbours; mind the order when
// copying lines.
TALVO_EXPORT double* t2g(const double* v) { return convert<row("t2g")>(v); }
TALVO_EXPORT double* g2t(const double* v) { return convert<row("g2t")>(v); }
TALVO_EXPORT double* g2cwt(const double* v) { return convert<row("g2cwt")>(v); }
TALVO_EXPORT double* cwt2g(const double* v) { return convert<row("cwt2g")>(v); }
TALVO_EXPORT double* g2st(const double* v) { return convert<row("g2st")>(v); }
TALVO_EXPORT double* st2g(const double* v) { return convert<row("st2g")>(v); }
// This pair works in kg, while the rest of the mass conversions work in g.
TALVO_EXPORT double* kg2lb(const double* v) { return convert<row("kg2lb")>(v); }
TALVO_EXPORT double* lb2kg(const double* v) { return convert<row("lb2kg")>(v); }
TALVO_EXPORT double* g2oztr(const double* v) { return convert<row("g2oztr")>(v); }
TALVO_EXPORT double* oztr2g(const double* v) { return convert<row("oztr2g")>(v); }
TALVO_EXPORT double* g2oz(const double* v) { return convert<row("g2oz")>(v); }
TALVO_EXPORT double* oz2g(const double* v) { return convert<row("oz2g")>(v); }
TALVO_EXPORT double* g2ct(const double* v) { return convert<row("g2ct")>(v); }
TALVO_EXPORT double* ct2g(const double* v) { return convert<row("ct2g")>(v); }

// Speed
TALVO_EXPORT double* kmph2smph(const double* v) { return convert<row("kmph2smph")>(v); }
TALVO_EXPORT double* smph2kmph(const double* v) { return convert<row("smph2kmph")>(v); }
TALVO_EXPORT double* mps2fps(const double* v) { return convert<row("mps2fps")>(v); }
TALVO_EXPORT double* fps2mps(const double* v) { return convert<row("fps2mps")>(v); }
TALVO_EXPORT double* kmph2mph(const double* v) { return convert<row("kmph2mph")>(v); }
TALVO_EXPORT double* mph2kmph(const double* v) { return convert<row("mph2kmph")>(v); }

// Power, torque and energy
TALVO_EXPORT double* kw2bhp(const double* v) { return convert<row("kw2bhp")>(v); }
TALVO_EXPORT double* bhp2kw(const double* v) { return convert<row("bhp2kw")>(v); }
TALVO_EXPORT double* kw2ps(const double* v) { return convert<row("kw2ps")>(v); }
TALVO_EXPORT double* ps2kw(const double* v) { return convert<row("ps2kw")>(v); }
// The nm here belongs to the torque group and is unrelated to the nm of m2nm and nm2m under
// Length. The full names differ, so the rows cannot be confused by the lookup.
TALVO_EXPORT double* nm2lbft(const double* v) { return convert<row("nm2lbft")>(v); }
TALVO_EXPORT double* lbft2nm(const double* v) { return convert<row("lbft2nm")>(v); }
TALVO_EXPORT double* j2cal(const double* v) { return convert<row("j2cal")>(v); }
TALVO_EXPORT double* cal2j(const double* v) { return convert<row("cal2j")>(v); }

// Pressure
TALVO_EXPORT double* pa2torr(const double* v) { return convert<row("pa2torr")>(v); }
TALVO_EXPORT double* torr2pa(const double* v) { return convert<row("torr2pa")>(v); }
TALVO_EXPORT double* pa2psi(const double* v) { return convert<row("pa2psi")>(v); }
TALVO_EXPORT double* psi2pa(const double* v) { return convert<row("psi2pa")>(v); }
TALVO_EXPORT double* pa2bar(const double* v) { return convert<row("pa2bar")>(v); }
TALVO_EXPORT double* bar2pa(const double* v) { return convert<row("bar2pa")>(v); }
// This pair links the two units directly. Going through pa instead, with torr2pa and then pa2bar,
// would round to double twice, and the last digits could differ from the single step.
TALVO_EXPORT double* torr2bar(const double* v) { return convert<row("torr2bar")>(v); }
TALVO_EXPORT double* bar2torr(const double* v) { return convert<row("bar2torr")>(v); }

// Temperature
TALVO_EXPORT double* f2c(const double* v) { return convert<row("f2c")>(v); }
// convert hands the whole row to apply instead of multiplying by a factor itself, so scales with
// different zero points need no separate path here.
TALVO_EXPORT double* c2f(const double* v) { return convert<row("c2f")>(v); }

// Angle
TALVO_EXPORT double* radtodeg(const double* v) { return convert<row("radtodeg")>(v); }
// The angle names are spelled with "to" instead of "2", and the row names must match that
// spelling.
TALVO_EXPORT double* degtorad(const double* v) { return convert<row("degtorad")>(v); }
