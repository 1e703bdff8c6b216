// Powers of ten, correctly rounded on every platform.
#pragma once

namespace talvo {

// 10^n, the double nearest it: 0 below 10^-323, infinity above 10^308.
double power_of_ten(int n);

}  // namespace talvo
