// Unit conversions: each takes a double and returns it converted.
#pragma once

#include "talvo/frame.h"

#ifdef __cplusplus
extern "C" {
#endif

// Fuel consumption
double* lp100km2mpl(const double* v);
double* mpl2lp100km(const double* v);
// Fuel per distance and distance per fuel are reciprocals, so this needs a division, not a fixed
// factor: 5 litres per 100 km is 100 / 5 = 20 km per litre, and zero has no finite counterpart.
double* lp100km2kmpl(const double* v);
double* kmpl2lp100km(const double* v);
// This and the next function go one way only; no inverse is declared. The two gallons differ,
// about 4.546 litres (GB) and 3.785 litres (US), so the same input gives different results.
double* mpgbgal2lp100km(const double* v);
double* mpusgal2lp100km(const double* v);
// Length
double* mm2p(const double* v);
double* p2mm(const double* v);
double* m2nm(const double* v);
double* nm2m(const double* v);
double* m2nl(const double* v);
double* nl2m(const double* v);
double* m2cbl(const double* v);
double* cbl2m(const double* v);
double* m2shot(const double* v);
double* shot2m(const double* v);
// This pair works in kilometres while many length pairs work in metres: 5 km goes in as 5 here but
// as 5000 to m2yd, and the types cannot catch a mix-up.
double* km2sm(const double* v);
double* sm2km(const double* v);
double* km2lea(const double* v);
double* lea2km(const double* v);
double* m2li(const double* v);
double* li2m(const double* v);
double* m2rd(const double* v);
double* rd2m(const double* v);
double* m2ch(const double* v);
double* ch2m(const double* v);
double* m2fur(const double* v);
double* fur2m(const double* v);
double* m2fm(const double* v);
double* fm2m(const double* v);
double* km2mile(const double* v);
double* mile2km(const double* v);
double* m2yd(const double* v);
double* yd2m(const double* v);
double* m2ft(const double* v);
double* ft2m(const double* v);
double* m2in(const double* v);
double* in2m(const double* v);
// Area
double* sqm2sqyd(const double* v);
double* sqyd2sqm(const double* v);
double* sqm2ac(const double* v);
double* ac2sqm(const double* v);
double* sqm2sqft(const double* v);
double* sqft2sqm(const double* v);
double* sqm2morgen(const double* v);
double* morgen2sqm(const double* v);
double* sqm2ha(const double* v);
double* ha2sqm(const double* v);
double* sqm2ar(const double* v);
double* ar2sqm(const double* v);
// Volume
double* l2usbu(const double* v);
double* usbu2l(const double* v);
double* l2gbbu(const double* v);
double* gbbu2l(const double* v);
double* cbm2rt(const double* v);
double* rt2cbm(const double* v);
double* ml2cup(const double* v);
double* cup2ml(const double* v);
double* cum2cuyd(const double* v);
double* cuyd2cum(const double* v);
double* cum2cuft(const double* v);
double* cuft2cum(const double* v);
double* cum2cuin(const double* v);
double* cuin2cum(const double* v);
double* l2usgal(const double* v);
double* usgal2l(const double* v);
double* l2gbgal(const double* v);
double* gbgal2l(const double* v);
double* l2usqt(const double* v);
double* usqt2l(const double* v);
double* l2gbqt(const double* v);
double* gbqt2l(const double* v);
double* l2uspt(const double* v);
double* uspt2l(const double* v);
double* l2gbpt(const double* v);
double* gbpt2l(const double* v);
// The fluid ounce pairs work in millilitres, unlike the litre pairs above, so one litre goes in as
// 1000. The ounces differ too, about 29.57 ml (US) and 28.41 ml (GB).
double* ml2usfloz(const double* v);
double* usfloz2ml(const double* v);
double* ml2gbfloz(const double* v);
double* gbfloz2ml(const double* v);
double* l2bbl(const double* v);
double* bbl2l(const double* v);
// Mass
double* g2dra(const double* v);
double* dra2g(const double* v);
double* g2obu(const double* v);
double* obu2g(const double* v);
double* t2g(const double* v);
double* g2t(const double* v);
double* g2cwt(const double* v);
double* cwt2g(const double* v);
double* g2st(const double* v);
double* st2g(const double* v);
// Kilograms here, grams in the pairs around it: 2 kg goes in as 2, but as 2000 to g2oz.
double* kg2lb(const double* v);
double* lb2kg(const double* v);
// The troy ounce is about 31.10 g and the ounce of the next pair about 28.35 g, so the pairs are
// not interchangeable.
double* g2oztr(const double* v);
double* oztr2g(const double* v);
double* g2oz(const double* v);
double* oz2g(const double* v);
double* g2ct(const double* v);
double* ct2g(const double* v);
// Speed
double* kmph2smph(const double* v);
double* smph2kmph(const double* v);
double* mps2fps(const double* v);
double* fps2mps(const double* v);
double* kmph2mph(const double* v);
double* mph2kmph(const double* v);
// Power, torque and energy
double* kw2bhp(const double* v);
double* bhp2kw(const double* v);
// A different unit from bhp: 100 kW is about 134.1 bhp but about 136.0 PS.
double* kw2ps(const double* v);
double* ps2kw(const double* v);
double* nm2lbft(const double* v);
double* lbft2nm(const double* v);
double* j2cal(const double* v);
double* cal2j(const double* v);
// Pressure
double* pa2torr(const double* v);
double* torr2pa(const double* v);
double* pa2psi(const double* v);
double* psi2pa(const double* v);
double* pa2bar(const double* v);
double* bar2pa(const double* v);
// Torr, pascal and bar are each linked to the other two, so a factor changed in one pair alone
// makes the direct and the two-step route disagree.
double* torr2bar(const double* v);
double* bar2torr(const double* v);
// Temperature
double* f2c(const double* v);
// The two scales have different zero points, so an offset is needed besides the factor: 100 × 9/5
// + 32 = 212.
double* c2f(const double* v);
// Angle
double* radtodeg(const double* v);
double* degtorad(const double* v);

#ifdef __cplusplus
}
#endif
